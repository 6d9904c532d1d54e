#pragma once
// The system's tree view over the model's items. The model owns the items, their expansion and the
// selection; the native tree shows them and reports what the player selects, expands and collapses.

#include "ui/tree_view.h"
#include "ui/win32/child_window_peer.h"

#include <commctrl.h>

#include <vector>

namespace velmora::ui::win32 {

class TreeViewPeer final : public ChildWindowPeer {
public:
    TreeViewPeer(TreeView& tree, GdiCache& gdi);
    void propertyChanged(Property what) override;
    bool reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    std::wstring nativeText() const override { return {}; }
    Color defaultBackground() const override { return colors::windowBackground; }
    void showState() override;

private:
    // The system refused an item: the tree shows one line that says so instead of a part of its items.
    void showNotFilled();
    void showExpansion();
    void showSelection();
    // The absolute index of a native item, as it was given to it.
    static int indexOf(const TVITEMW& item);

    TreeView& tree_;
    std::vector<HTREEITEM> items_;
    // While the model's own state is put into the native tree, its notifications are not the player's.
    bool writing_ = false;
};

} // namespace velmora::ui::win32
