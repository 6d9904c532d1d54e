/*
 * Judges the folder a player names: normalises the path, checks that it is absolute and exists,
 * identifies the build and sorts the result into a kind with the text to show. The order of the
 * checks decides which kind wins.
 */
#include "installation/game_folder.h"

#include "installation/game_build_words.h"
#include "platform/file_system.h"

namespace velmora::install {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// "C:\…" or "\\server\share\…". Anything else depends on the current folder, which the file dialog
// changes, and the archive tool, started in its own folder, would read it differently again.
bool isAbsolute(std::string_view folder) {
    // `| 0x20` lowers an ASCII letter, 'C' (0x43) to 'c' (0x63). "C:games" fails for want of a
    // separator, being relative to that drive's current folder.
    const bool drive = folder.size() >= 3 && ((folder[0] | 0x20) >= 'a' && (folder[0] | 0x20) <= 'z') &&
                       folder[1] == ':' && isSeparator(folder[2]);
    const bool share =
        folder.size() >= 3 && isSeparator(folder[0]) && isSeparator(folder[1]) && !isSeparator(folder[2]);
    return drive || share;
}

} // namespace

std::string NormalisedFolder(std::string_view text) {
    // "C:\" and "C:" both become "C:\"; empty text becomes "\", which isAbsolute rejects.
    while (!text.empty() && isSeparator(text.back()))
        text.remove_suffix(1);
    return std::string(text) + "\\";
}

GameFolderCheck CheckGameFolder(platform::FileSystem& fs, std::string_view text) {
    GameFolderCheck check{.folder = GameFolder(NormalisedFolder(text)),
                          .kind = GameFolderKind::missing,
                          .question = {},
                          .build = {}};
    const GameFolder& folder = check.folder;
    // isAbsolute goes first, so a relative path is never looked up.
    if (!isAbsolute(folder.path()) || !fs.folderExists(folder.path())) {
        check.question = "Den Ordner »" + std::string(text) +
                         "« gibt es nicht. Bitte gib den vollständigen Pfad des Ordners an, in dem "
                         "gta_sa.exe liegt (zum Beispiel C:\\Programme\\Rockstar Games\\GTA San Andreas\\), "
                         "oder suche ihn mit »Neu Suche«.";
        return check;
    }
    const GameBuildIdentification& build = check.build.emplace(IdentifyGameBuild(fs, folder));
    // Has to precede the script test: ScriptsRunOn says no for the remaster too, which would turn
    // the refusal into a question.
    if (build.build == GameBuild::remaster) {
        check.kind = GameFolderKind::otherGame;
        check.question = RemasterRefusal(folder, build);
        return check;
    }
    if (ScriptsRunOn(build.build) == ScriptSupport::no) {
        check.kind = GameFolderKind::scriptsWillNotRun;
        check.question = ScriptsWillNotRunQuestion(folder, build);
        return check;
    }
    // An unknown build with a gta_sa.exe still counts as the game, without a question.
    if (build.evidence.classic) {
        check.kind = GameFolderKind::game;
        return check;
    }
    check.kind = GameFolderKind::noGame;
    check.question = "In »" + folder.path() +
                     "« liegt keine gta_sa.exe; das scheint nicht der Ordner von San Andreas zu sein.\n\n"
                     "Trotzdem in diesen Ordner installieren?";
    return check;
}

} // namespace velmora::install
