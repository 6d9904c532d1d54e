// The system's report list shows the model's table: its columns, its rows, and each cell the program
// writes afterwards, one at a time.

#include "platform/win32/wide_string.h"
#include "tests/support/native_window_fixture.h"
#include "ui/list_view.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct TableWindow : Window {
    explicit TableWindow(Application& app)
        : Window(app, "Tables") {
        setClientSize({400, 300});
        Table.setBounds({8, 8, 380, 200});
        Table.setColumns({{"Art", 150}, {"Wert", 156}});
        Table.addRow({"Sprache", "Noch Leer"});
    }
    ListView Table{*this, "Table"};
};

struct ListViewPeerTest : testing::NativeWindowFixture<TableWindow> {
    std::string cell(int row, int column) {
        wchar_t text[256] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(handleOf(window.Table), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return platform::toUtf8(text);
    }
    int columnWidth(int column) {
        return static_cast<int>(SendMessageW(handleOf(window.Table), LVM_GETCOLUMNWIDTH, column, 0));
    }
};

TEST_F(ListViewPeerTest, ShowsTheColumnsRowsAndEachCellWritten) {
    HWND list = handleOf(window.Table);
    EXPECT_EQ(columnWidth(0), 150);
    EXPECT_EQ(columnWidth(1), 156);
    EXPECT_EQ(cell(0, 0), "Sprache");
    window.Table.setCell(0, 1, "Deutsch");
    EXPECT_EQ(cell(0, 1), "Deutsch");
    window.Table.addRow({"Größe", "1500 MB"});
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(cell(1, 0), "Größe");
    EXPECT_EQ(cell(0, 1), "Deutsch") << "rows shown again keep their cells";
}

TEST_F(ListViewPeerTest, NewColumnsEmptyTheCellsAndRowsKeepTheirHeight) {
    window.Table.setRowHeight(24);
    window.Table.setColumns({{"Eins", 80}, {"Zwei", 90}, {"Drei", 100}});
    HWND list = handleOf(window.Table);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(columnWidth(2), 100);
    EXPECT_EQ(cell(0, 0), "");
    RECT line{};
    line.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
    EXPECT_EQ(line.bottom - line.top, 24);
}

} // namespace
} // namespace velmora::ui
