#include "ui/win32/list_view_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/diagnostic_log.h"
#include "ui/win32/control_messages.h"
#include "ui/window.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace velmora::ui::win32 {

namespace {

// LVS_SHAREIMAGELISTS: the peer owns the image list and destroys it, not the list view.
constexpr DWORD tableStyle = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS;
constexpr DWORD tableExtendedStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
// The least distance of a grown table from its window's edges, in the design's pixels.
constexpr int grownMargin = 8;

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
    , table_(table)
    , designed_(table.bounds())
    , grown_(designed_) {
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
        column.cx = scale().toNative(c.width);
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
    fitColumns();
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void ListViewPeer::fitColumns() {
    if (!filled_)
        return;
    HWND hwnd = handle();
    const std::vector<ListColumn>& columns = table_.columns();
    std::vector<int> contents;
    std::vector<int> widths;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        // The system measures its own cells, margins included.
        ListView_SetColumnWidth(hwnd, column, LVSCW_AUTOSIZE);
        contents.push_back(ListView_GetColumnWidth(hwnd, column));
        widths.push_back(std::max(scale().toNative(columns[c].width), contents.back()));
    }
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    const Rect box = boxFor(std::accumulate(widths.begin(), widths.end(), 0) + edges);
    grown_ = box;
    if (box != table_.bounds())
        table_.setBounds(box);
    // Where even the grown box is too narrow, the columns wider than their cells give up what they do not
    // need; should that not do, the column that grew most gives up the rest, down to its designed width
    // (beyond that the table scrolls sideways).
    int excess = std::accumulate(widths.begin(), widths.end(), 0) + edges - scale().toNative(box.width);
    for (std::size_t c = 0; c < widths.size() && excess > 0; ++c) {
        const int spare = std::min(excess, widths[c] - contents[c]);
        widths[c] -= spare;
        excess -= spare;
    }
    if (excess > 0) {
        std::size_t widest = 0;
        for (std::size_t c = 0; c < widths.size(); ++c)
            if (widths[c] - scale().toNative(columns[c].width) >
                widths[widest] - scale().toNative(columns[widest].width))
                widest = c;
        widths[widest] = std::max(scale().toNative(columns[widest].width), widths[widest] - excess);
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        ListView_SetColumnWidth(hwnd, static_cast<int>(c), widths[c]);
    logWidths(widths);
}

Rect ListViewPeer::boxFor(int columnsWidth) const {
    const int wanted = scale().toDesignCovering(Size{columnsWidth, 0}).width;
    const Control* holder = table_.parent();
    if (wanted <= designed_.width || !holder)
        return designed_;
    const int room = holder->clientArea().width;
    const int width = std::min(wanted, std::max(designed_.width, room - 2 * grownMargin));
    const int left = designed_.left - (width - designed_.width) / 2;
    return {std::clamp(left, std::min(grownMargin, designed_.left),
                       std::max(grownMargin, room - grownMargin - width)),
            designed_.top, width, designed_.height};
}

void ListViewPeer::logWidths(const std::vector<int>& widths) {
    if (widths == shownWidths_)
        return;
    const bool wasDesigned = shownWidths_.empty();
    shownWidths_ = widths;
    bool designed = true;
    for (std::size_t c = 0; c < widths.size(); ++c)
        designed = designed && widths[c] == scale().toNative(table_.columns()[c].width);
    if (designed && wasDesigned)
        return;
    try {
        std::string line = "Tabelle " + table_.window().name() + "." + table_.name() + ": Spaltenbreiten";
        for (std::size_t c = 0; c < widths.size(); ++c) {
            line += ' ';
            line += std::to_string(scale().toNative(table_.columns()[c].width));
            line += "→";
            line += std::to_string(widths[c]);
        }
        line += " px";
        table_.window().application().log().write(line);
    } catch (const std::exception&) {
        // No memory for the line: the log is never a reason to fail.
    }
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
    const int wanted = scale().toNative(table_.rowHeight());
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
    case Property::Bounds:
        ChildWindowPeer::propertyChanged(what);
        // A box the program gives (not the one grown here) is the new design the columns fit into.
        if (table_.bounds() != grown_) {
            designed_ = table_.bounds();
            fitColumns();
        }
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

void ListViewPeer::cellChanged(int row, int column) {
    if (!filled_)
        return;
    setCellText(table_, handle(), row, column, table_.cell(row, column));
    fitColumns();
}

} // namespace velmora::ui::win32
