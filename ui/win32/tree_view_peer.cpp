#include "ui/win32/tree_view_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/control_messages.h"
#include "ui/window.h"

#include <algorithm>
#include <cstring>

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

bool itemTextRect(HWND tree, HTREEITEM item, RECT& rect) {
    // The message takes the item in the rectangle it fills.
    std::memcpy(&rect, &item, sizeof item);
    return SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) != FALSE;
}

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
    TreeView_SetIndent(hwnd, scale().toNative(tree_.indent()));
    // Measured while every topic is still collapsed, as the tree opens.
    fitFont();
    showExpansion();
    showSelection();
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

HFONT TreeViewPeer::captionFont() {
    return fitted_ ? fitted_ : ChildWindowPeer::captionFont();
}

int TreeViewPeer::topicCount() const {
    return static_cast<int>(std::count_if(tree_.items().begin(), tree_.items().begin() + items_.size(),
                                          [](const TreeView::Item& item) { return item.level == 0; }));
}

void TreeViewPeer::fitFont() {
    const Font& font = tree_.font();
    const int designed = scale().fontHeight(font.pixelHeight);
    CaptionFont fitted{};
    for (int height = designed; height >= smallestFittedHeight(designed); --height) {
        const HFONT candidate = gdi().font(font, height);
        fitted = {candidate, height, designed, topicsFit(candidate)};
        if (fitted.fits)
            break;
    }
    fitted_ = fitted.font;
    showFont(FALSE);
    if (!fitted.fits)
        growToTopics();
    fitLog_.note(tree_, fitted, "Themen");
}

bool TreeViewPeer::topicsFit(HFONT font) {
    HWND hwnd = handle();
    // The system takes its line height from the font it is given; so it is measured, not guessed.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The box inside its sunken edge, with no scroll bar, which only topics that do not fit would bring.
    const SIZE room{scale().toNative(tree_.width()) - 2 * GetSystemMetrics(SM_CXEDGE),
                    scale().toNative(tree_.height()) - 2 * GetSystemMetrics(SM_CYEDGE)};
    if (topicCount() * TreeView_GetItemHeight(hwnd) > room.cy)
        return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        RECT line{};
        if (tree_.items()[i].level == 0 && itemTextRect(hwnd, items_[i], line) && line.right > room.cx)
            return false;
    }
    return true;
}

void TreeViewPeer::growToTopics() {
    const Control* holder = tree_.parent();
    if (!holder)
        return;
    const Rect& b = tree_.bounds();
    int limit = holder->clientArea().height;
    for (const Control* other : holder->children()) {
        const Rect& o = other->bounds();
        if (other != &tree_ && other->visible() && o.top >= b.bottom() && o.left < b.right() &&
            o.right() > b.left)
            limit = std::min(limit, o.top);
    }
    const int needed = topicCount() * TreeView_GetItemHeight(handle()) + 2 * GetSystemMetrics(SM_CYEDGE);
    const int height = std::min(scale().toDesignCovering(Size{0, needed}).height, limit - b.top);
    if (height > b.height)
        tree_.setBounds({b.left, b.top, b.width, height});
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
        TreeView_SetIndent(handle(), scale().toNative(tree_.indent()));
        break;
    case Property::Font:
        fitFont();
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
