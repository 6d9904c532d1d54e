// The native lists, check lists, pages and fields show the model and bring the player's input back.

#include "tests/support/native_window_fixture.h"
#include "ui/check_list_box.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/page_control.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct ListWindow : Window {
    explicit ListWindow(Application& app)
        : Window(app, "Lists") {
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({20, 20, 0, 0});
        setClientSize({520, 320});
        List.setBounds({8, 8, 150, 80});
        Checks.setBounds({8, 100, 200, 70});
        Checks.setItemHeight(13);
        Pages.setBounds({220, 8, 280, 200});
        Field.setBounds({8, 190, 200, 21});
        Note.setBounds({10, 10, 120, 16});
        Note.setCaption("Seite zwei");
    }
    ListBox List{*this, "List"};
    CheckListBox Checks{*this, "Checks"};
    PageControl Pages{*this, "Pages"};
    TabSheet First{Pages, "First", "Eins"};
    TabSheet Second{Pages, "Second", "Zwei"};
    Label Note{Second, "Note"};
    Edit Field{*this, "Field"};
};

struct ListPeers : testing::NativeWindowFixture<ListWindow> {
    std::vector<std::string> nativeLines(HWND list) {
        std::vector<std::string> lines;
        const auto n = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            text.resize(static_cast<std::size_t>(
                SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
            lines.push_back(platform::toUtf8(text));
        }
        return lines;
    }
    // A click at a point of a child window, as the system delivers it.
    static void clickAt(HWND hwnd, int x, int y) {
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
};

TEST_F(ListPeers, TheListShowsTheModelsLinesAndReportsThePlayersChoice) {
    window.List.setSorted(true);
    for (const char* item : {"zwei", "Eins", "drei"})
        window.List.addItem(item);
    HWND list = handleOf(window.List);
    EXPECT_EQ(nativeLines(list), window.List.items());
    int clicks = 0;
    int doubleClicks = 0;
    window.List.onClick = [&] { ++clicks; };
    window.List.onDoubleClick = [&] { ++doubleClicks; };
    const auto height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    clickAt(list, 10, static_cast<int>(height) + 2);
    EXPECT_EQ(window.List.itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 2));
    EXPECT_EQ(doubleClicks, 1);
    window.List.setItemIndex(2);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListPeers, AListScrollsSidewaysOnlyToALineWiderThanItsBox) {
    HWND list = handleOf(window.List);
    RECT client{};
    ASSERT_TRUE(GetClientRect(list, &client));
    const auto scrolls = [&] {
        SCROLLBARINFO bar{sizeof bar, {}, 0, 0, 0, 0, {}};
        return GetScrollBarInfo(list, OBJID_HSCROLL, &bar) && !(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    };
    window.List.setItems({"kurz", "auch kurz"});
    EXPECT_LE(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), client.right);
    EXPECT_FALSE(scrolls()) << "lines that fit need no scroll bar";
    window.List.setItems(
        {"kurz", "Wenn dein Ladebalken bei 50% stehenbleibt, liegt es höchst wahrscheinlich daran"});
    EXPECT_GT(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), client.right);
    EXPECT_TRUE(scrolls()) << "a line wider than the box is reached by scrolling, not cut";
    window.List.setItems({"kurz"});
    EXPECT_FALSE(scrolls()) << "the scroll bar goes with the long line";
}

TEST_F(ListPeers, ACheckListTogglesOnlyThroughTheModel) {
    window.Checks.addItem("Texturen Für Straße");
    window.Checks.addItem("Radar");
    HWND list = handleOf(window.Checks);
    EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), 13);
    int toggles = 0;
    window.Checks.onClickCheck = [&] { ++toggles; };
    clickAt(list, 4, 13 + 5); // on the second line's mark
    EXPECT_TRUE(window.Checks.checked(1));
    EXPECT_EQ(toggles, 1);
    clickAt(list, 100, 5); // on the first line's text: selects, does not toggle
    EXPECT_FALSE(window.Checks.checked(0));
    EXPECT_EQ(toggles, 1);
    SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(window.Checks.checked(0)) << "the space bar toggles the selected line";
    EXPECT_EQ(toggles, 2);
    window.Checks.setChecked(1, false);
    EXPECT_EQ(toggles, 2) << "a mark set by code runs no handler";
}

TEST_F(ListPeers, PagesAreTabsWithTheirSheetsInsideTheTabControl) {
    HWND tabs = handleOf(window.Pages);
    ASSERT_EQ(TabCtrl_GetItemCount(tabs), 2);
    EXPECT_EQ(TabCtrl_GetCurSel(tabs), 0);
    HWND second = handleOf(window.Second);
    EXPECT_EQ(GetParent(second), tabs);
    EXPECT_FALSE(IsWindowVisible(second));
    RECT area{0, 0, window.Pages.width(), window.Pages.height()};
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    EXPECT_EQ(window.Second.left(), area.left) << "sheets lie over the measured page area";
    EXPECT_EQ(window.Second.top(), area.top);

    int changes = 0;
    window.Pages.onChange = [&] { ++changes; };
    TabCtrl_SetCurSel(tabs, 1);
    NMHDR note{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(GetParent(tabs), WM_NOTIFY, note.idFrom, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window.Pages.activePage(), &window.Second);
    EXPECT_TRUE(IsWindowVisible(second));
}

TEST_F(ListPeers, TypingInAFieldReachesTheModelButTheModelsOwnTextDoesNotEcho) {
    std::vector<std::string> seen;
    window.Field.onChange = [&] { seen.push_back(window.Field.text()); };
    window.Field.setText("C:\\Spiele\\");
    EXPECT_EQ(win32::windowText(handleOf(window.Field)), "C:\\Spiele\\");
    EXPECT_TRUE(seen.empty());
    SendMessageW(handleOf(window.Field), EM_SETSEL, 0, -1);
    SendMessageW(handleOf(window.Field), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"D:\\SA\\"));
    EXPECT_EQ(window.Field.text(), "D:\\SA\\");
    EXPECT_EQ(seen, (std::vector<std::string>{"D:\\SA\\"}));
}

} // namespace
} // namespace velmora::ui
