// The compatibility window with its native controls on the real (Wine) system: the real probes fill every
// row of the system's list view with what the system itself reports.

#include "compat/form9.h"
#include "compat/row_texts.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/real_computer.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>

namespace velmora::compat {
namespace {

using testing::handleOf;

// Asks the system's control itself, so a text that reached only the form's own table would be
// noticed. The buffer starts zeroed, so a cell that yields nothing reads as "". Texts longer than
// 511 characters would be cut, as the size passed includes the terminating zero.
std::string nativeCell(HWND list, int row, int column) {
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return platform::toUtf8(text);
}

// Real probes and native controls, but scripted dialogs: a failing check is recorded as a box and
// does not block the test. Start-up's question is forgotten first, so whatever dialogs holds later
// came from the test's own actions.
class NativeForm9 : public testing::NativeWindowSetOn<testing::RealComputer> {
protected:
    NativeForm9() {
        dialogs.forget(); // the launcher's resolution question at start-up
        form().show();
    }

    TForm9& form() { return windows.reach<compat::TForm9>(); }
    // Usable only once the form has been shown, as the constructor does, because native controls
    // are built at the first show.
    HWND table() { return handleOf(form().Value); }
};

TEST_F(NativeForm9, ShowsItsDesignWithTheBuiltInPictureAndATableOfTenRows) {
    HWND hwnd = handleOf(form());
    EXPECT_EQ(ui::win32::windowText(hwnd), "Kompatibilitätsprüfung.");
    RECT client{};
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0, 0, so right and bottom are the width and height of the area
    // inside the border.
    EXPECT_EQ(client.right, 735);
    EXPECT_EQ(client.bottom, 509);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME) << "a resizable border";

    EXPECT_EQ(form().Image1.picture().size(), (ui::Size{49, 45})) << "read from the program's resources";

    HWND list = table();
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 10);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
    RECT line{};
    // The message takes its request through the rectangle: left must name the wanted part before
    // the call, and the call then overwrites all four fields.
    line.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
    EXPECT_EQ(line.bottom - line.top, 18);
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        // Compares the control with the form's own table, so the two copies of each label have to
        // agree.
        EXPECT_EQ(nativeCell(list, row, labelColumn), form().Value.cell(row, labelColumn));
        EXPECT_EQ(nativeCell(list, row, valueColumn), "Noch Leer");
    }
    EXPECT_EQ(nativeCell(list, rowIndex(CheckRow::userName), verdictColumn), "Egal");
}

TEST_F(NativeForm9, TheButtonFillsEveryRowWithWhatTheSystemReports) {
    // SendMessageW returns after the click has been handled, so the whole check with its pauses is
    // over when the next line runs, and no message loop is needed.
    SendMessageW(handleOf(form().Button1), BM_CLICK, 0, 0);
    // The text behind << is evaluated only if the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;

    HWND list = table();
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(form().Value.cell(row, labelColumn));
        const std::string value = nativeCell(list, row, valueColumn);
        EXPECT_NE(value, "");
        EXPECT_NE(value, "Noch Leer");
        // The graphics card is the one row for which the check writes no verdict.
        if (row != rowIndex(CheckRow::graphicsCard)) {
            EXPECT_NE(nativeCell(list, row, verdictColumn), "Noch Leer")
                << "every judged row has its verdict";
        }
        EXPECT_EQ(value, form().Value.cell(row, valueColumn));
    }

    MEMORYSTATUSEX memory{};
    // The size has to be filled in before the call, or GlobalMemoryStatusEx fails.
    memory.dwLength = sizeof memory;
    ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
    EXPECT_EQ(nativeCell(list, rowIndex(CheckRow::memory), valueColumn), memoryText(memory.ullTotalPhys));
    EXPECT_EQ(nativeCell(list, rowIndex(CheckRow::resolution), valueColumn),
              std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " x " +
                  std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    wchar_t user[256] = {};
    DWORD length = std::size(user);
    ASSERT_TRUE(GetUserNameW(user, &length));
    EXPECT_EQ(nativeCell(list, rowIndex(CheckRow::userName), valueColumn), platform::toUtf8(user));
    // Works with either decimal separator. If stod does not take the comma it stops there, so
    // "2999,5" gives 2999; if it reads the fraction, the cast to int drops it.
    EXPECT_EQ(form().SpinEdit1.text(), std::to_string(static_cast<int>(std::stod(form().Value.cell(
                                           rowIndex(CheckRow::processorSpeed), valueColumn)))))
        << "the whole MHz of the frequency shown";
}

// The memory text is wider than its column on any system: the table grows about its middle, inside the
// window, and returns to its design once the cells fit it again.
TEST_F(NativeForm9, ATableGrownForALongCellStaysInsideTheWindowAndReturnsToItsDesign) {
    // Taken before the long text goes in, as the reference for both the growth and the way back.
    const ui::Rect designed = form().Value.bounds();
    const int memory = static_cast<int>(rowIndex(CheckRow::memory));
    HWND list = table();
    // A fixed amount, shown as 4294 MB, makes the length of the text independent of the computer
    // the test runs on.
    form().Value.setCell(memory, valueColumn, memoryText(0xFFFFFFFFu));
    const ui::Rect grown = form().Value.bounds();
    EXPECT_GT(grown.width, designed.width);
    // Growth is limited to a margin of 8 on each side of the client area.
    EXPECT_GE(grown.left, 8);
    EXPECT_LE(grown.right(), form().clientSize().width - 8);
    EXPECT_LT(grown.left, designed.left) << "grown to both sides";
    EXPECT_GT(grown.right(), designed.right());
    const std::wstring text = platform::toWide(memoryText(0xFFFFFFFFu));
    RECT cell{};
    ListView_GetSubItemRect(list, memory, valueColumn, LVIR_LABEL, &cell);
    // The point of growing: the native column has to be wide enough for the whole text as the
    // control itself measures it.
    EXPECT_LE(ListView_GetStringWidth(list, text.c_str()), cell.right - cell.left);
    EXPECT_EQ(ListView_GetColumnWidth(list, labelColumn), 150) << "the other columns as designed";

    // A shorter text is enough to undo the growth; position, size and all three column widths have
    // to return exactly.
    form().Value.setCell(memory, valueColumn, "Noch Leer");
    EXPECT_EQ(form().Value.bounds(), designed);
    for (const auto& [column, width] :
         {std::pair{labelColumn, 150}, {valueColumn, 156}, {verdictColumn, 156}})
        EXPECT_EQ(ListView_GetColumnWidth(list, column), width) << column;
}

} // namespace
} // namespace velmora::compat
