#pragma once
// The system's tab control over the pages; the pages are panels inside it, placed over its page area.

#include "ui/page_control.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class PageControlPeer final : public ChildWindowPeer {
public:
    PageControlPeer(PageControl& pages, GdiCache& gdi);
    void propertyChanged(Property what) override;
    bool reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    std::wstring nativeText() const override { return {}; }
    void showState() override;

private:
    void measurePageArea();
    // Makes the tab row at least as high as its font's line with a margin.
    void fitTabRow();

    PageControl& pages_;
};

} // namespace velmora::ui::win32
