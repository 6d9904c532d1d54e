#pragma once
// The system's tree view over the model's items. The model owns the items, their expansion and the
// selection; the native tree shows them and reports what the player selects, expands and collapses.
// Its topics, as the tree opens with all of them collapsed, are never cut: in a wider substitute font
// they are drawn a little smaller (not below 85 %), and where even that cuts them the box grows into the
// room below it.

#include "ui/tree_view.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/child_window_peer.h"

#include <commctrl.h>

#include <vector>

namespace velmora::ui::win32 {

// The rectangle of an item's text as the system's tree lays it out, in its client area; false where the
// item is under a collapsed one.
bool itemTextRect(HWND tree, HTREEITEM item, RECT& rect);

class TreeViewPeer final : public ChildWindowPeer {
public:
    TreeViewPeer(TreeView& tree, GdiCache& gdi);
    void propertyChanged(Property what) override;
    bool reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    std::wstring nativeText() const override { return {}; }
    Color defaultBackground() const override { return colors::windowBackground; }
    void showState() override;
    HFONT captionFont() override;

private:
    // The system refused an item: the tree shows one line that says so instead of a part of its items.
    void showNotFilled();
    // Chooses the largest font in which the topics fit the box, and shows it.
    void fitFont();
    bool topicsFit(HFONT font);
    // Grows the box down to the next control below, as far as the topics need.
    void growToTopics();
    int topicCount() const;
    void showExpansion();
    void showSelection();
    // The absolute index of a native item, as it was given to it.
    static int indexOf(const TVITEMW& item);

    TreeView& tree_;
    std::vector<HTREEITEM> items_;
    // While the model's own state is put into the native tree, its notifications are not the player's.
    bool writing_ = false;
    HFONT fitted_ = nullptr;
    CaptionFitLog fitLog_;
};

} // namespace velmora::ui::win32
