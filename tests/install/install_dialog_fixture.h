#pragma once
// The window set with a data package and a game folder in the fake file system, the other windows' faces
// recorded, and the steps a player takes in the installation dialog.

#include "install/ok_right_dlg.h"
#include "installation/checking.h"
#include "tests/support/recording_faces.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora::testing {

inline const std::string app = "C:\\Spiele\\Velmora\\";
inline const std::string game = "D:\\Spiele\\GTA San Andreas\\";
inline const std::string maps = app + "files\\models\\gta3.img\\maps\\";

struct InstallDialogFixture : WindowSetFixture {
    // The program and its data package in `programFolder`, ending in "\\"; the log's lines as the
    // window set fixture keeps them.
    explicit InstallDialogFixture(const std::string& programFolder = app,
                                  std::vector<std::string>* keptLines = nullptr)
        : WindowSetFixture(administratorToken(), keptLines) {
        folder.setPath(programFolder);
        for (const char* file :
             {"data\\gta.dat", "data\\maps\\moonmod.ipl", "data\\maps\\country\\countN2.ipl",
              "data\\maps\\country\\countryN.ipl", "stream.ini", "cleo\\gxthook.cleo", "models\\txd"})
            fileSystem.addFile(programFolder + "files\\" + file, std::string("neu:") + file);
        for (const char* name : install::cleoScriptNames)
            fileSystem.addFile(programFolder + "files\\cleo\\" + name, std::string("neu:") + name);
        // Listed in this order; the dialog keeps them sorted with letter case ignored.
        for (const char* file : {"mond\\B1.dff", "mond\\a2.dff", "krater.dff"})
            fileSystem.addFile(programFolder + "files\\models\\gta3.img\\maps\\" + file, file);
        fileSystem.addFile(game + "gta_sa.exe", "spiel");
        fileSystem.addFile(game + "data\\gta.dat", "alt");
        fileSystem.addFile(game + "models\\gta3.img", "archiv");
        fileSystem.addFolder(game + "data\\maps\\country");
        // The archive tool ends at once unless a test lets it work.
        shell.programState() = {false, 0, {}};
        windows.standIn(others.standIns());
        startUp();
    }

    RecordingFaces others;

    install::TOKRightDlg& dialog() { return windows.reach<install::TOKRightDlg>(); }

    // Shows the dialog and lets its four lists appear.
    void show() {
        dialog().show();
        clock.advance(4001);
    }

    // "Suchen..." with the player selecting `selected` and then choosing `chosen` (or cancelling).
    void search(std::optional<std::string> chosen, std::vector<std::string> selected = {}) {
        ui::ScriptedFileDialogs::Run run;
        for (std::string& path : selected)
            run.selections.push_back({5, std::move(path)});
        run.chosen = std::move(chosen);
        run.closeAfterMs = 5;
        fileDialogs.script(std::move(run));
        dialog().Button7.click();
        clock.advance(1);
    }

    void type(const std::string& text) {
        dialog().Edit1.textEditedByPlayer(text);
        clock.advance(1);
    }

    // Finds the game with the search and confirms its folder.
    void confirmGame() {
        search(game + "gta_sa.exe", {game + "gta_sa.exe"});
        dialog().Button1.click();
    }

    // "Installieren!" with the answer Yes to the game start and No to the help, the game refusing to start
    // for `reason`, up to the sequence's end.
    void installWithTheGameRefusing(const std::string& reason) {
        dialogs.answer(ui::Answer::Yes);
        dialogs.answer(ui::Answer::No);
        dialog().OKBtn.click();
        ASSERT_TRUE(clock.advanceUntil([&] { return !shell.requests().empty(); }, 5000));
        shell.failStarts(reason);
        clock.advanceUntil([&] { return !dialog().scroller.enabled(); }, 30'000);
    }

    // "Installieren!", then the sequence up to its end or the time limit.
    void install(std::int64_t limitMs = 30'000) {
        dialog().OKBtn.click();
        clock.advanceUntil([&] { return !dialog().scroller.enabled(); }, limitMs);
    }
};

} // namespace velmora::testing
