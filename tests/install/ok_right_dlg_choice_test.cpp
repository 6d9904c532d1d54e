// The installation dialog before "Installieren!": its lists, the select-all button, the two skins, and the
// way the game folder is found, typed and confirmed.

#include "tests/install/install_dialog_fixture.h"
#include "tests/support/game_executable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora::install {
namespace {

using testing::game;
using testing::maps;

// The marks of the four lists as the player reads them: map | models | textures | scripts.
std::string marksOf(TOKRightDlg& d) {
    // CheckListBox4 is read before CheckListBox3, so the textures come third and the scripts last.
    // For example, "1|1110|11110|11111111" means the map, the first three of four models, the
    // first four of five textures and all eight scripts.
    std::string marks;
    for (const ui::CheckListBox* list :
         {&d.CheckListBox1, &d.CheckListBox2, &d.CheckListBox4, &d.CheckListBox3}) {
        // The bar depends on marks already written, which works because the first list has an
        // entry; with an empty first list its bar would be missing.
        if (!marks.empty())
            marks += '|';
        for (int index = 0; index < list->count(); ++index)
            marks += list->checked(index) ? '1' : '0';
    }
    return marks;
}

// show() also advances the clock past the reveal, so tests on this fixture begin with all four
// lists visible.
struct Choice : testing::InstallDialogFixture, ::testing::Test {
    Choice() { show(); }
};

TEST_F(Choice, CreationListsTheMapFilesSortedWithoutCaseAndTheDesignedItems) {
    // The fixture adds B1 before a2 and krater last. An order that minded letter case would put
    // "B1" ahead of "a2", so this result shows both the sorting and the ignored case.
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
        // The row to toggle; it has no meaning for a button press.
        int index = 0;
    };
    // One press of Button3, whatever its effect: the second press in a row deselects and the third
    // selects again.
    const Step all{Act::button};
    // Row 3 of the models is the probe and row 4 of the textures the load screens; select all
    // skips both, but deselect all clears the probe and leaves the load screens alone. Texture
    // rows 2 and 3 are skin 1 and skin 2. They exclude each other when the player toggles them,
    // yet select all marks both, so unchecking row 3 afterwards turns 11110 into 11100. The
    // caption's letter case matters: "Alles Wählen" stands before any press, "Alles wählen" after
    // a deselect.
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
        // A fresh dialog for each case, since marks and caption depend on all earlier presses.
        testing::InstallDialogFixture f;
        f.show();
        TOKRightDlg& d = f.dialog();
        for (const Step& step : c.steps) {
            // Rows are changed the way a player does it, so that the dialog's skin rules take
            // part; setting the marks directly would not test them.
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
    // Pauses made before this point are left out, so the comparison below covers only those of the
    // reveal.
    const std::size_t pausesBefore = f.clock.pauses().size();
    // One millisecond is enough to set off the whole reveal, and its four pauses of 1000 ms all
    // fall within this call.
    f.clock.advance(1);
    EXPECT_EQ(
        std::vector<int>(f.clock.pauses().begin() + static_cast<long>(pausesBefore), f.clock.pauses().end()),
        (std::vector<int>{1000, 1000, 1000, 1000}));
    for (const ui::CheckListBox* list :
         {&d.CheckListBox1, &d.CheckListBox2, &d.CheckListBox3, &d.CheckListBox4})
        EXPECT_TRUE(list->visible()) << list->name();
    // The timer must stop itself once the lists are out, or the reveal would run again.
    EXPECT_FALSE(d.Timer1.enabled());
}

TEST_F(Choice, CancelBeforeInstallingClosesAndBringsTheLauncherBack) {
    // Compared as a difference, because the launcher may already have faded in during startup.
    const int fadesBefore = others.launcher.fadesIn;
    dialog().CancelBtn.click();
    EXPECT_FALSE(dialog().visible());
    EXPECT_GT(others.launcher.fadesIn, fadesBefore);
    EXPECT_TRUE(others.slideshow.running) << "the slideshow goes on";
}

TEST_F(Choice, TheSearchAsksForTheGameOnTheDesktop) {
    // The player cancels, but the request is recorded all the same, so its settings can be checked
    // without choosing a file.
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

// One way through searching, typing and confirming, run on a freshly shown dialog, with the state
// expected at its end.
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
    // Nothing is created in this folder. Selecting, choosing or typing it is accepted unchecked,
    // since existence matters only once the player confirms.
    const std::string other = "E:\\Anders\\";
    const std::string empty = "E:\\Leer\\";
    const std::string newer = "E:\\Neu\\";
    const auto confirm = [](F& f) { f.dialog().Button1.click(); };
    const FolderCase cases[] = {
        {"typed text is cleared before the first search", [](F& f) { f.type("E:\\Getippt\\"); }, "", false,
         "", ""},
        {"a cancelled search keeps the folder last selected",
         [&](F& f) {
             // Edit1 follows each selection while the search is open, so after x.exe and then
             // gta_sa.exe it holds the game's folder, and cancelling does not take that back.
             f.search(std::nullopt, {other + "x.exe", game + "gta_sa.exe"});
         },
         game, false, "", ""},
        {"a chosen file's folder", [](F& f) { f.search(game + "gta_sa.exe"); }, game, false, "", ""},
        {"typing after the search is kept",
         [&](F& f) {
             // The search has to come first: text typed before any search is cleared, as the first
             // case shows.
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
             // Here the selection must not win. Edit1 already holds a typed folder from after the
             // first search, so cancelling leaves that folder in place although the player
             // selected the game in between.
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
             // The folder must exist, or confirming would stop at the message for a missing folder
             // and never ask about the absent gta_sa.exe.
             f.fileSystem.addFolder(empty);
             f.search(empty + "x.exe");
             // Answers are queued before the click that raises the question, since the box is
             // answered during that click.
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
             // The hyphen in gta-sa.exe is what sets this case apart from the plain missing game:
             // the question then speaks of a downgrade.
             f.fileSystem.addFile(newer + "gta-sa.exe", "neu");
             f.search(newer + "gta-sa.exe");
             f.dialogs.answer(ui::Answer::No);
             confirm(f);
         },
         newer, false, "", "Downgrade"},
        {"the game's folder with doubled separators",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             // The text ends in two backslashes and a slash. Confirming reduces them to one
             // backslash, so both Edit1 and gameFolder() equal the original path again.
             f.type(game + "\\/");
             confirm(f);
         },
         game, true, game, ""},
        {"the game's folder typed without a separator",
         [&](F& f) {
             f.search(game + "gta_sa.exe");
             // Drops the final backslash; confirming must put it back, because gameFolder() is
             // expected to end in one.
             f.type(game.substr(0, game.size() - 1));
             confirm(f);
         },
         game, true, game, ""},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        f.show();
        // Drops the boxes of startup and showing, so the count below covers only what the steps
        // cause.
        f.dialogs.forget();
        c.steps(f);
        TOKRightDlg& d = f.dialog();
        EXPECT_EQ(d.Edit1.text(), c.edit);
        EXPECT_EQ(d.gameFolder(), c.gameFolder);
        EXPECT_EQ(d.OKBtn.enabled(), c.confirmed);
        // Confirming locks the choice: the edit field is disabled and the search button hidden,
        // while Button1 stays visible but disabled.
        EXPECT_EQ(d.Edit1.enabled(), !c.confirmed);
        EXPECT_EQ(d.Button7.visible(), !c.confirmed);
        // A cancelled search counts too, because it is the request that is recorded and not its
        // outcome.
        const bool searched = !f.fileDialogs.requests().empty();
        EXPECT_EQ(d.Button1.visible(), searched);
        EXPECT_EQ(d.Button1.enabled(), !c.confirmed);
        EXPECT_EQ(d.Button7.caption(), searched ? "Neu Suche" : "Suchen...");
        // Timer3 runs until the first search. That matches the table, where typed text lasts only
        // after a search.
        EXPECT_EQ(d.Timer3.enabled(), !searched);
        if (c.shown.empty()) {
            EXPECT_TRUE(f.dialogs.shown().empty());
        } else {
            // An assertion, as the next line reads the first box; a failure here ends the test and
            // skips the remaining cases.
            ASSERT_EQ(f.dialogs.shown().size(), 1u);
            EXPECT_NE(f.dialogs.shown()[0].text.find(c.shown), std::string::npos)
                << f.dialogs.shown()[0].text;
        }
        // No question may appear without a prepared answer, so an extra question fails the case
        // even where the final state looks right.
        EXPECT_EQ(f.dialogs.unscripted(), 0);
    }
}

// What "Bestätigen" says of the game's build: a question for a build whose scripts do not run, a refusal
// for the remaster, nothing for the others; the log names the build and what was read each time.
TEST(GameBuildAtConfirmation, Table) {
    const std::string folder = "E:\\Spiele\\Version\\";
    // A question offers Yes and No, a refusal only informs, and none means that confirming goes
    // through without a box.
    enum class Box { none, question, refusal };
    // Most contents are a mere "x", so the build has to be told from file names. A lone gta-sa.exe
    // is certain, but beside a gta_sa.exe whose header cannot be read it is only probable. The two
    // 1.0 cases use generated executables, recognised from what is read inside them. An unknown
    // build is accepted without a box, and only the log admits the doubt. An empty answer means
    // that no question is expected.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // below the folder
        std::string searched;                                   // the file chosen in the search
        std::optional<ui::Answer> answer;
        bool confirmed;
        Box box;
        std::vector<std::string> said; // parts of the box's text
        std::vector<std::string> logged;
    } cases[] = {
        {"the 2014 release, not used",
         {{"gta-sa.exe", "x"}},
         "gta-sa.exe",
         ui::Answer::No,
         false,
         Box::question,
         {"liegt gta-sa.exe und keine gta_sa.exe", "Ausgabe von San Andreas aus dem Jahr 2014",
          "funktionieren die Modelle, die Karte und die Texturen", "die Cleo-Skripte aber nicht",
          "Kopie des ganzen Spielordners", "Downgrade-Werkzeug die Version 1.0",
          "Trotzdem in diesen Ordner installieren?"},
         {"Ausgabe von 2014", "sicher erkannt", "Cleo-Skripte laufen nicht", "keine gta_sa.exe; gta-sa.exe"}},
        {"the 2014 release, used anyway",
         {{"gta-sa.exe", "x"}},
         "gta-sa.exe",
         ui::Answer::Yes,
         true,
         Box::question,
         {"Ausgabe von San Andreas aus dem Jahr 2014"},
         {"Ausgabe von 2014"}},
        {"the 2014 release beside an unknown gta_sa.exe says it is probable",
         {{"gta-sa.exe", "x"}, {"gta_sa.exe", "x"}},
         "gta_sa.exe",
         ui::Answer::No,
         false,
         Box::question,
         {"Wahrscheinlich ist das also die Ausgabe von 2014"},
         {"wahrscheinlich", "kein lesbarer Kopf eines Windows-Programms; gta-sa.exe"}},
        {"the launcher's re-release",
         {{"gta_sa.exe", "x"}, {"index.bin", "x"}, {"MTLX.dll", "x"}},
         "gta_sa.exe",
         ui::Answer::No,
         false,
         Box::question,
         {"index.bin und MTLX.dll", "aus dem Jahr 2019", "die Cleo-Skripte aber nicht"},
         {"Neuauflage von 2019", "index.bin; MTLX.dll"}},
        {"the remaster is refused by name",
         {{"Gameface\\Binaries\\Win64\\SanAndreas.exe", "x"}},
         "Gameface\\Binaries\\Win64\\SanAndreas.exe",
         std::nullopt,
         false,
         Box::refusal,
         {"64-Bit-Neuauflage von San Andreas (das Remaster)", "kein models\\gta3.img", "Neu Suche",
          "Es wurde nichts verändert."},
         {"64-Bit-Neuauflage", "Gelesen: keine gta_sa.exe; SanAndreas.exe"}},
        {"1.0 US asks nothing",
         {{"gta_sa.exe", testing::MakeGameExecutable(testing::Us10Executable())}},
         "gta_sa.exe",
         std::nullopt,
         true,
         Box::none,
         {},
         {"Version 1.0 (US) (sicher erkannt; Cleo-Skripte laufen)", "gta_sa.exe 14.383.616 Bytes",
          "Einsprungpunkt 0x424570", "an 0x348ADD das Wort 0x53FF"}},
        {"1.0 EU asks nothing",
         {{"gta_sa.exe", testing::MakeGameExecutable(testing::Eu10Executable(3'600'000))}},
         "gta_sa.exe",
         std::nullopt,
         true,
         Box::none,
         {},
         {"Version 1.0 (Europa)", "laufen meist, der Skript-Lader warnt", "das Wort 0x840F"}},
        {"an unknown build asks nothing and says so",
         {{"gta_sa.exe", "spiel"}},
         "gta_sa.exe",
         std::nullopt,
         true,
         Box::none,
         {},
         {"unbekannte Version (die Dateien sagen es nicht; ob die Cleo-Skripte laufen, wissen wir nicht)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InstallDialogFixture f;
        // Every case gets a data folder and an archive, so a box can only be about the build. For
        // the remaster these lie above the folder actually chosen, which is why the refusal can
        // say that models\gta3.img is absent.
        f.fileSystem.addFolder(folder + "data");
        f.fileSystem.addFile(folder + "models\\gta3.img", "archiv");
        for (const auto& [file, content] : c.files)
            f.fileSystem.addFile(folder + file, content);
        // Taken after all files are in place. It holds paths only, so the later comparison notices
        // added or removed entries but not changed contents.
        const std::vector<std::string> before = f.fileSystem.paths();
        f.show();
        f.dialogs.forget();
        f.search(folder + c.searched);
        if (c.answer)
            f.dialogs.answer(*c.answer);
        // Startup and the search may have logged already; only lines written from the click
        // onwards are examined.
        const std::size_t logBefore = f.logLines.size();
        f.dialog().Button1.click();

        // The chosen folder is the one holding the selected file.
        // "Gameface\Binaries\Win64\SanAndreas.exe" gives "Gameface\Binaries\Win64\" below the base
        // folder. A bare "gta_sa.exe" has no backslash, so npos + 1 wraps to 0, the substring is
        // empty and the base folder itself remains.
        const std::string chosen = folder + c.searched.substr(0, c.searched.find_last_of('\\') + 1);
        // After a No or a refusal the folder stays empty, so nothing later can install into it.
        EXPECT_EQ(f.dialog().gameFolder(), c.confirmed ? chosen : "");
        EXPECT_EQ(f.dialog().OKBtn.enabled(), c.confirmed);
        EXPECT_EQ(f.fileSystem.paths(), before) << "confirming changes nothing in the folders";
        if (c.box == Box::none) {
            EXPECT_TRUE(f.dialogs.shown().empty());
        } else {
            ASSERT_EQ(f.dialogs.shown().size(), 1u);
            const ui::ScriptedDialogs::Shown& box = f.dialogs.shown()[0];
            EXPECT_EQ(box.confirmation, c.box == Box::question);
            if (box.confirmation) {
                EXPECT_EQ(box.buttons, ui::ConfirmButtons::YesNo);
                // No is the default, so that confirming the box without reading it does not accept
                // a build whose scripts will not run.
                EXPECT_EQ(box.defaultAnswer, ui::Answer::No);
            }
            for (const std::string& part : c.said)
                EXPECT_NE(box.text.find(part), std::string::npos) << part << " in: " << box.text;
        }
        EXPECT_EQ(f.dialogs.unscripted(), 0);
        const std::vector<std::string> logged(f.logLines.begin() + static_cast<long>(logBefore),
                                              f.logLines.end());
        // Exactly one version line is written for each confirmation, with or without a box.
        // Asserting this first also makes sure that the search below finds a line to dereference.
        ASSERT_EQ(std::count_if(logged.begin(), logged.end(),
                                [](const std::string& line) { return line.starts_with("Spielversion in "); }),
                  1);
        const std::string line = *std::find_if(logged.begin(), logged.end(), [](const std::string& l) {
            return l.starts_with("Spielversion in ");
        });
        // The line must name the chosen folder, not the base folder, which differ in the
        // remaster's case.
        EXPECT_TRUE(line.starts_with("Spielversion in " + chosen + ": ")) << line;
        for (const std::string& part : c.logged)
            EXPECT_NE(line.find(part), std::string::npos) << part << " in: " << line;
    }
}

} // namespace
} // namespace velmora::install
