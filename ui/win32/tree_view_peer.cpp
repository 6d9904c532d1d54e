#include "ui/win32/tree_view_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/control_messages.h"
#include "ui/window.h"

namespace velmora::ui::win32 {

namespace {

constexpr DWORD treeStyle = WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT;

// Sets a flag for the length of a scope.
class Writing {
public:
    explicit Writing(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

TreeViewPeer::TreeViewPeer(TreeView& tree, GdiCache& gdi)
    : ChildWindowPeer(tree, gdi, {WC_TREEVIEWW, treeStyle, WS_EX_CLIENTEDGE})
    , tree_(tree) {
    showState();
}

void TreeViewPeer::showState() {
    Writing writing(writing_);
    HWND hwnd = handle();
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(hwnd);
    items_.clear();
    for (int i = 0; i < tree_.count(); ++i) {
        std::wstring caption = platform::toWide(tree_.items()[static_cast<std::size_t>(i)].caption);
        const int parent = tree_.parentOf(i);
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent < 0 ? TVI_ROOT : items_[static_cast<std::size_t>(parent)];
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = caption.data();
        insert.item.lParam = i;
        HTREEITEM item = insertTreeItem(tree_, hwnd, insert);
        if (!item) {
            showNotFilled();
            break;
        }
        items_.push_back(item);
    }
    TreeView_SetIndent(hwnd, tree_.indent());
    showExpansion();
    showSelection();
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void TreeViewPeer::showNotFilled() {
    HWND hwnd = handle();
    TreeView_DeleteAllItems(hwnd);
    items_.clear();
    std::wstring note = platform::toWide(listNotFilled);
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = note.data();
    insert.item.lParam = -1; // no item of the model
    // Should even the note be refused, the empty tree is all that is left; the log has both refusals.
    static_cast<void>(insertTreeItem(tree_, hwnd, insert));
}

void TreeViewPeer::showExpansion() {
    Writing writing(writing_);
    for (std::size_t i = 0; i < items_.size(); ++i)
        TreeView_Expand(handle(), items_[i], tree_.items()[i].expanded ? TVE_EXPAND : TVE_COLLAPSE);
}

void TreeViewPeer::showSelection() {
    Writing writing(writing_);
    const auto selected = static_cast<std::size_t>(tree_.selected());
    // Past the items shown when the tree could not be filled.
    TreeView_SelectItem(handle(), selected < items_.size() ? items_[selected] : nullptr);
}

void TreeViewPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Items:
        // New items are only ever appended, but a rebuild is cheap for trees of this size.
        showState();
        break;
    case Property::Selection:
        showSelection();
        break;
    case Property::Style:
        TreeView_SetIndent(handle(), tree_.indent());
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

int TreeViewPeer::indexOf(const TVITEMW& item) {
    return item.hItem ? static_cast<int>(item.lParam) : -1;
}

bool TreeViewPeer::reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (msg != WM_NOTIFY || writing_)
        return ChildWindowPeer::reflect(msg, wParam, lParam, result);
    const auto* note = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    switch (note->hdr.code) {
    case TVN_SELCHANGEDW:
        tree_.selectedByPlayer(indexOf(note->itemNew));
        result = 0;
        return true;
    case TVN_ITEMEXPANDEDW:
        tree_.expandedByPlayer(indexOf(note->itemNew), (note->action & TVE_EXPAND) != 0);
        result = 0;
        return true;
    default:
        return ChildWindowPeer::reflect(msg, wParam, lParam, result);
    }
}

} // namespace velmora::ui::win32
