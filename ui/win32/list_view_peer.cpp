#include "ui/win32/list_view_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/control_messages.h"

#include <string>

namespace velmora::ui::win32 {

namespace {

// LVS_SHAREIMAGELISTS: the peer owns the image list and destroys it, not the list view.
constexpr DWORD tableStyle = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS;
constexpr DWORD tableExtendedStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;

// A cell the system refuses keeps its old text; the log says which.
void setCellText(Control& table, HWND hwnd, int row, int column, const std::string& text) {
    std::wstring wide = platform::toWide(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    static_cast<void>(setListViewText(table, hwnd, row, item));
}

} // namespace

ListViewPeer::ListViewPeer(ListView& table, GdiCache& gdi)
    : ChildWindowPeer(table, gdi, {WC_LISTVIEWW, tableStyle, WS_EX_CLIENTEDGE})
    , table_(table) {
    showState();
}

void ListViewPeer::showState() {
    HWND hwnd = handle();
    SendMessageW(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, tableExtendedStyle, tableExtendedStyle);
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
    filled_ = true;
    while (SendMessageW(hwnd, LVM_DELETECOLUMN, 0, 0)) {
    }
    int shown = 0;
    for (const ListColumn& c : table_.columns()) {
        std::wstring title = platform::toWide(c.title);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = c.width;
        column.pszText = title.data();
        column.iSubItem = shown;
        if (!insertListViewColumn(table_, hwnd, shown, column))
            break;
        ++shown;
    }
    const int columns = static_cast<int>(table_.columns().size());
    // Without all its columns the table would show its lines cut: it says it could not be filled (in its
    // first column, if it has one; the log has the refusal either way).
    if (shown < columns)
        showNotFilled();
    for (int row = 0; row < table_.rowCount() && columns > 0 && filled_; ++row) {
        LVITEMW item{};
        item.iItem = row;
        if (!insertListViewItem(table_, hwnd, item)) {
            showNotFilled();
            break;
        }
        for (int column = 0; column < columns; ++column)
            setCellText(table_, hwnd, row, column, table_.cell(row, column));
    }
    showRowHeight();
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void ListViewPeer::showNotFilled() {
    HWND hwnd = handle();
    SendMessageW(hwnd, LVM_DELETEALLITEMS, 0, 0);
    filled_ = false;
    LVITEMW item{};
    // Should even the note be refused, the empty table is all that is left; the log has both refusals.
    if (insertListViewItem(table_, hwnd, item))
        setCellText(table_, hwnd, 0, 0, listNotFilled);
}

void ListViewPeer::showRowHeight() {
    // The system makes a line as tall as its images plus what it adds itself (a grid line): measured on
    // the first line and made up for once.
    const int wanted = table_.rowHeight();
    useImageHeight(wanted);
    RECT line{};
    line.left = LVIR_BOUNDS;
    if (table_.rowCount() == 0 ||
        !SendMessageW(handle(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line)))
        return;
    const int added = line.bottom - line.top - wanted;
    if (added > 0 && added < wanted)
        useImageHeight(wanted - added);
}

void ListViewPeer::useImageHeight(int pixels) {
    // The list view still holds the old image list until it takes the new one.
    ImageListHandle images(ImageList_Create(1, pixels, ILC_COLOR, 0, 0));
    SendMessageW(handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images.get()));
    images_ = std::move(images);
}

void ListViewPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Items:
    case Property::Style:
        showState();
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

void ListViewPeer::cellChanged(int row, int column) {
    if (filled_)
        setCellText(table_, handle(), row, column, table_.cell(row, column));
}

} // namespace velmora::ui::win32
