#pragma once

#include "ui/panel.h"

#include <functional>
#include <vector>

namespace velmora::ui {

class PageControl;

// One page of a page control: a holder of controls, shown while its page is the active one.
class TabSheet : public Panel {
public:
    TabSheet(PageControl& pages, std::string name, std::string caption);

protected:
    void createPeer(PeerFactory& factory) override { attachSurface(factory.makePeer(*this)); }
};

// Tabs over a stack of pages, one shown at a time. The pages are the sheets made with it as their
// parent, in tab order; their bounds are the page area, which the native side measures.
class PageControl : public Control {
public:
    PageControl(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    const std::vector<TabSheet*>& pages() const { return pages_; }
    // -1 while there is no page.
    int activePageIndex() const { return active_; }
    TabSheet* activePage() const { return active_ < 0 ? nullptr : pages_[static_cast<std::size_t>(active_)]; }
    void setActivePage(int index);

    bool focusable() const override { return true; }

    std::function<void()> onChange;

    // The player chose a tab: the page changes and the change handler runs.
    void selectedByPlayer(int index);
    // The native side measured where the pages lie inside the control.
    void pageAreaMeasured(const Rect& area);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    friend class TabSheet;
    void pageAdded(TabSheet& sheet);

    std::vector<TabSheet*> pages_;
    int active_ = -1;
};

} // namespace velmora::ui
