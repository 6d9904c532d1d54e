// The installation dialog before "Installieren!": its lists, the select-all button, the two skins, and the
// way the game folder is found, typed and confirmed.

#include "tests/install/install_dialog_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::install {
namespace {

using testing::game;
using testing::maps;

// The marks of the four lists as the player reads them: map | models | textures | scripts.
std::string marksOf(TOKRightDlg& d) {
    std::string marks;
    for (const ui::CheckListBox* list :
         {&d.CheckListBox1, &d.CheckListBox2, &d.CheckListBox4, &d.CheckListBox3}) {
        if (!marks.empty())
            marks += '|';
        for (int index = 0; index < list->count(); ++index)
            marks += list->checked(index) ? '1' : '0';
    }
    return marks;
}

struct Choice : testing::InstallDialogFixture, ::testing::Test {
    Choice() { show(); }
};

TEST_F(Choice, CreationListsTheMapFilesSortedWithoutCaseAndTheDesignedItems) {
    EXPECT_EQ(dialog().ListBox1.items(),
              (std::vector<std::string>{maps + "krater.dff", maps + "mond\\a2.dff", maps + "mond\\B1.dff"}));
    EXPECT_EQ(dialog().CheckListBox2.items()[0], "Space Shuttle \"Atlantis\"");
    EXPECT_EQ(dialog().CheckListBox4.count(), 5);
    EXPECT_EQ(dialog().CheckListBox3.count(), 8);
    EXPECT_EQ(marksOf(dialog()), "0|0000|00000|00000000");
}

TEST(ChoiceRules, SelectionTable) {
    enum class Act { button, toggleModel, toggleTexture };
    struct Step {
        Act act;
        int index = 0;
    };
    const Step all{Act::button};
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* marks;
        const char* caption;
    } cases[] = {
        {"select all leaves the probe and the load screens",
         {all},
         "1|1110|11110|11111111",
         "Alles Abwählen"},
        {"deselect all", {all, all}, "0|0000|00000|00000000", "Alles wählen"},
        {"the third press selects again", {all, all, all}, "1|1110|11110|11111111", "Alles Abwählen"},
        {"a chosen probe stays with select all",
         {{Act::toggleModel, 3}, all},
         "1|1111|11110|11111111",
         "Alles Abwählen"},
        {"deselect all takes the probe away",
         {{Act::toggleModel, 3}, all, all},
         "0|0000|00000|00000000",
         "Alles wählen"},
        {"the load screens keep their mark",
         {{Act::toggleTexture, 4}, all, all},
         "0|0000|00001|00000000",
         "Alles wählen"},
        {"skin 2 is refused while skin 1 is checked",
         {{Act::toggleTexture, 2}, {Act::toggleTexture, 3}},
         "0|0000|00100|00000000",
         "Alles Wählen"},
        {"skin 1 replaces skin 2",
         {{Act::toggleTexture, 3}, {Act::toggleTexture, 2}},
         "0|0000|00100|00000000",
         "Alles Wählen"},
        {"unchecking skin 2 after select all leaves skin 1",
         {all, {Act::toggleTexture, 3}},
         "1|1110|11100|11111111",
         "Alles Abwählen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InstallDialogFixture f;
        f.show();
        TOKRightDlg& d = f.dialog();
        for (const Step& step : c.steps) {
            if (step.act == Act::button)
                d.Button3.click();
            else
                (step.act == Act::toggleModel ? d.CheckListBox2 : d.CheckListBox4).toggleByPlayer(step.index);
        }
        EXPECT_EQ(marksOf(d), c.marks);
        EXPECT_EQ(d.Button3.caption(), c.caption);
    }
}

TEST(ChoiceRules, ShowingRevealsTheListsOneASecondAndPausesTheSlideshow) {
    testing::InstallDialogFixture f;
    f.others.slideshow.running = true;
    TOKRightDlg& d = f.dialog();
    d.show();
    EXPECT_FALSE(f.others.slideshow.running);
    EXPECT_FALSE(d.CheckListBox1.visible());
    const std::size_t pausesBefore = f.clock.pauses().size();
    f.clock.advance(1);
    EXPECT_EQ(
        std::vector<int>(f.clock.pauses().begin() + static_cast<long>(pausesBefore), f.clock.pauses().end()),
        (std::vector<int>{1000, 1000, 1000, 1000}));
    for (const ui::CheckListBox* list :
         {&d.CheckListBox1, &d.CheckListBox2, &d.CheckListBox3, &d.CheckListBox4})
        EXPECT_TRUE(list->visible()) << list->name();
    EXPECT_FALSE(d.Timer1.enabled());
}

TEST_F(Choice, CancelBeforeInstallingClosesAndBringsTheLauncherBack) {
    const int fadesBefore = others.launcher.fadesIn;
    dialog().CancelBtn.click();
    EXPECT_FALSE(dialog().visible());
    EXPECT_GT(others.launcher.fadesIn, fadesBefore);
    EXPECT_TRUE(others.slideshow.running) << "the slideshow goes on";
}

TEST_F(Choice, TheSearchAsksForTheGameOnTheDesktop) {
    search(std::nullopt);
    ASSERT_EQ(fileDialogs.requests().size(), 1u);
    const ui::OpenFileRequest& request = fileDialogs.requests()[0];
    EXPECT_EQ(request.title, "San Andreas Suchen...");
    EXPECT_EQ(request.filterDescription, "San Andreas Exe");
    EXPECT_EQ(request.filterPattern, "*.exe");
    EXPECT_EQ(request.initialFolder, ui::InitialFolder::Desktop);
    EXPECT_TRUE(request.hideReadOnly && request.pathMustExist && request.fileMustExist && request.resizable);
    EXPECT_FALSE(request.keepCurrentFolder);
}

struct FolderCase {
    const char* name;
    std::function<void(testing::InstallDialogFixture&)> steps;
    std::string edit;       // Edit1 afterwards
    bool confirmed;         // the folder is fixed and "Installieren!" available
    std::string gameFolder; // as the installation will use it
    std::string shown;      // part of the one box shown, or empty for none
};

TEST(FolderFlow, Table) {
    using F = testing::InstallDialogFixture;
    const std::string other = "E:\\Anders\\";
    const std::string empty = "E:\\Leer\\";
    const std::string newer = "E:\\Neu\\";
    const auto confirm = [](F& f) { f.dialog().Button1.click(); };
    const FolderCase cases[] = {
        {"typed text is cleared before the first search", [](F& f) { f.type("E:\\Getippt\\"); }, "", false,
         "", ""},
        {"a cancelled search keeps the folder last selected",
         [&](F& f) {
             f.search(std::nullopt, {other + "x.exe", game + "gta_sa.exe"});
         },
         game, false, "", ""},
        {"a chosen file's folder", [](F& f) { f.search(game + "gta_sa.exe"); }, game, false, "", ""},
        {"typing after the search is kept",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type(other);
         },
         other, false, "", ""},
        {"a new search that chooses replaces the typed folder",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type("E:\\Getippt\\");
             f.search(other + "gta_sa.exe");
         },
         other, false, "", ""},
        {"a new search that is cancelled keeps the typed folder",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type(other);
             f.search(std::nullopt, {game + "gta_sa.exe"});
         },
         other, false, "", ""},
        {"confirming a missing folder",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type("E:\\Fehlt\\");
             confirm(f);
         },
         "E:\\Fehlt\\", false, "", "gibt es nicht"},
        {"confirming a relative folder",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type("Spiele\\GTA San Andreas");
             confirm(f);
         },
         "Spiele\\GTA San Andreas", false, "", "vollständigen Pfad"},
        {"a folder without the game, not used",
         [&](F& f) {
             f.fileSystem.addFolder(empty);
             f.search(empty + "x.exe");
             f.dialogs.answer(ui::Answer::No);
             confirm(f);
         },
         empty, false, "", "keine gta_sa.exe"},
        {"a folder without the game, used anyway",
         [&](F& f) {
             f.fileSystem.addFolder(empty);
             f.search(empty + "x.exe");
             f.dialogs.answer(ui::Answer::Yes);
             confirm(f);
         },
         empty, true, empty, "keine gta_sa.exe"},
        {"the newer game needs a downgrade",
         [&](F& f) {
             f.fileSystem.addFile(newer + "gta-sa.exe", "neu");
             f.search(newer + "gta-sa.exe");
             f.dialogs.answer(ui::Answer::No);
             confirm(f);
         },
         newer, false, "", "Downgrade"},
        {"the game's folder with doubled separators",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type(game + "\\/");
             confirm(f);
         },
         game, true, game, ""},
        {"the game's folder typed without a separator",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             f.type(game.substr(0, game.size() - 1));
             confirm(f);
         },
         game, true, game, ""},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        f.show();
        f.dialogs.forget();
        c.steps(f);
        TOKRightDlg& d = f.dialog();
        EXPECT_EQ(d.Edit1.text(), c.edit);
        EXPECT_EQ(d.gameFolder(), c.gameFolder);
        EXPECT_EQ(d.OKBtn.enabled(), c.confirmed);
        EXPECT_EQ(d.Edit1.enabled(), !c.confirmed);
        EXPECT_EQ(d.Button7.visible(), !c.confirmed);
        const bool searched = !f.fileDialogs.requests().empty();
        EXPECT_EQ(d.Button1.visible(), searched);
        EXPECT_EQ(d.Button1.enabled(), !c.confirmed);
        EXPECT_EQ(d.Button7.caption(), searched ? "Neu Suche" : "Suchen...");
        EXPECT_EQ(d.Timer3.enabled(), !searched);
        if (c.shown.empty()) {
            EXPECT_TRUE(f.dialogs.shown().empty());
        } else {
            ASSERT_EQ(f.dialogs.shown().size(), 1u);
            EXPECT_NE(f.dialogs.shown()[0].text.find(c.shown), std::string::npos)
                << f.dialogs.shown()[0].text;
        }
        EXPECT_EQ(f.dialogs.unscripted(), 0);
    }
}

} // namespace
} // namespace velmora::install
