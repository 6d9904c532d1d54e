// The native tree, rich-text box and label clicks show the model and bring the player's input back.

#include "tests/support/native_window_fixture.h"
#include "ui/label.h"
#include "ui/rich_edit.h"
#include "ui/tree_view.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct GuideWindow : Window {
    explicit GuideWindow(Application& app)
        : Window(app, "Guide") {
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({20, 20, 0, 0});
        setClientSize({520, 320});
        Tree.setBounds({8, 8, 200, 200});
        Tree.setIndent(19);
        for (const auto& [caption, level] :
             std::vector<std::pair<const char*, int>>{{"Eins", 0}, {"Eins.a", 1}, {"Zwei", 0}, {"", 1}})
            Tree.addItem(caption, level);
        Text.setBounds({220, 8, 200, 120});
        Text.setScrollBars(ScrollBars::Vertical);
        Note.setBounds({220, 200, 120, 20});
        Note.setCaption("Klick mich");
    }
    TreeView Tree{*this, "Tree"};
    RichEdit Text{*this, "Text"};
    Label Note{*this, "Note"};
};

struct GuidePeers : testing::NativeWindowFixture<GuideWindow> {
    GuidePeers() {
        window.Tree.onChange = [this] { changes.push_back(window.Tree.selected()); };
    }
    HWND tree() { return handleOf(window.Tree); }
    // The native item at an absolute index, found by walking the tree as it shows it.
    HTREEITEM nativeItem(int index) {
        std::vector<HTREEITEM> order;
        auto walk = [&](auto& self, HTREEITEM item) -> void {
            for (; item; item = TreeView_GetNextSibling(tree(), item)) {
                order.push_back(item);
                self(self, TreeView_GetChild(tree(), item));
            }
        };
        walk(walk, TreeView_GetRoot(tree()));
        return order.at(static_cast<std::size_t>(index));
    }
    std::string nativeCaption(HTREEITEM item) {
        wchar_t text[64] = {};
        TVITEMW tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = text;
        tv.cchTextMax = 64;
        TreeView_GetItem(tree(), &tv);
        return platform::toUtf8(text);
    }
    // What the native tree tells its parent when the player selects or expands an item.
    void notify(UINT code, HTREEITEM item, UINT action) {
        NMTREEVIEWW note{};
        note.hdr = {tree(), static_cast<UINT_PTR>(GetDlgCtrlID(tree())), code};
        note.action = action;
        note.itemNew.hItem = item;
        note.itemNew.lParam = [&] {
            TVITEMW tv{};
            tv.mask = TVIF_PARAM;
            tv.hItem = item;
            TreeView_GetItem(tree(), &tv);
            return tv.lParam;
        }();
        SendMessageW(GetParent(tree()), WM_NOTIFY, note.hdr.idFrom, reinterpret_cast<LPARAM>(&note));
    }
    std::vector<int> changes;
};

TEST_F(GuidePeers, TheTreeShowsTheItemsInTheirPlacesAndTheModelsSelectionWithoutAHandler) {
    ASSERT_EQ(TreeView_GetCount(tree()), 4u);
    const char* captions[] = {"Eins", "Eins.a", "Zwei", ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nativeCaption(nativeItem(i)), captions[i]) << "item " << i;
    EXPECT_EQ(TreeView_GetParent(tree(), nativeItem(3)), nativeItem(2));
    EXPECT_EQ(TreeView_GetIndent(tree()), 19u);
    window.Tree.setSelected(3);
    EXPECT_EQ(TreeView_GetSelection(tree()), nativeItem(3));
    EXPECT_TRUE(changes.empty()) << "the model's own selection is not the player's";
    window.Tree.setExpanded(0, true);
    EXPECT_TRUE(TreeView_GetItemState(tree(), nativeItem(0), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(GuidePeers, ThePlayersSelectionAndCollapseReachTheModel) {
    notify(TVN_SELCHANGEDW, nativeItem(1), TVC_BYMOUSE);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    notify(TVN_ITEMEXPANDEDW, nativeItem(2), TVE_EXPAND);
    EXPECT_TRUE(window.Tree.items()[2].expanded);
    notify(TVN_ITEMEXPANDEDW, nativeItem(2), TVE_COLLAPSE);
    EXPECT_FALSE(window.Tree.items()[2].expanded);
    EXPECT_EQ(changes, (std::vector<int>{1})) << "the selection lay outside the collapsed item";
    window.Tree.setEnabled(false);
    notify(TVN_SELCHANGEDW, nativeItem(3), TVC_BYMOUSE);
    EXPECT_EQ(window.Tree.selected(), 1);
}

TEST_F(GuidePeers, TheRichTextBoxShowsTheLinesAndReportsOnlyThePlayersEdits) {
    HWND box = handleOf(window.Text);
    EXPECT_FALSE(GetWindowLongPtrW(box, GWL_STYLE) & ES_READONLY);
    window.Text.setLines(std::vector<std::string>(20, "Zeile"));
    EXPECT_TRUE(GetWindowLongPtrW(box, GWL_STYLE) & WS_VSCROLL) << "the bar shows once the lines need it";
    // An empty last line would be lost if the box's text came back and were read again.
    window.Text.setLines({"Erste Zeile", "", "Dritte Zeile", ""});
    EXPECT_EQ(window.Text.lines(), (std::vector<std::string>{"Erste Zeile", "", "Dritte Zeile", ""}))
        << "the box's change notice for the model's own text does not come back";
    const std::string shown = win32::windowText(box);
    EXPECT_NE(shown.find("Dritte Zeile"), std::string::npos) << shown;
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"Getippt"));
    EXPECT_EQ(window.Text.lines(), (std::vector<std::string>{"Getippt"}));
}

TEST_F(GuidePeers, APressAndReleaseOnALabelClicksIt) {
    int clicks = 0;
    window.Note.onClick = [&] { ++clicks; };
    HWND hwnd = handleOf(window);
    const LPARAM onLabel = MAKELPARAM(230, 205);
    const LPARAM beside = MAKELPARAM(400, 250);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, onLabel);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, onLabel);
    EXPECT_EQ(clicks, 1);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, onLabel);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, beside);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, beside);
    SendMessageW(hwnd, WM_LBUTTONUP, 0, onLabel);
    EXPECT_EQ(clicks, 1) << "press and release must both be on the label";
}

} // namespace
} // namespace velmora::ui
