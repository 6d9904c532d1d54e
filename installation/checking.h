#pragma once
// The file work of the automatic installation: copies into the game folder (after saving what they
// replace) and the archive imports for the models and textures. It never asks or shows anything; all
// that happened is in the report.

#include "installation/game_folder.h"
#include "installation/install_report.h"

#include <array>
#include <string>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

// The player's choice, as the installation dialog holds it.
struct InstallSelection {
    bool map = false;                  // CheckListBox1 item 0
    std::array<bool, 4> models{};      // CheckListBox2: shuttle, carrier aircraft, lunar car, probe
    std::array<bool, 5> textures{};    // CheckListBox4: roads, radar, skin 1, skin 2, load screens
    std::array<bool, 8> scripts{};     // CheckListBox3, in the order of cleoScriptNames
    std::vector<std::string> mapFiles; // the map folder's files, sorted as ListBox1 keeps them
    std::string applicationFolder;     // ends in "\"
    GameFolder gameFolder;
};

inline constexpr std::array<const char*, 8> cleoScriptNames{"teleport.cs", "wetter.cs",       "Navi.cs",
                                                            "rauch.cs",    "navi_shuttle.cs", "save.cs",
                                                            "vending.cs",  "break.cs"};

struct CheckingResult {
    std::vector<std::string> importLines; // for the archive script, in order
    std::array<bool, 5> textures{};       // CheckListBox4's marks afterwards: at most one skin is left
    InstallReport report;
};

class InstallationRecord;
class WorkProgress;
class WorkLog;

// With a record, every copy is entered in it, with the hash taken while copying, before the copy takes the
// file's name; a copy that cannot be entered is not made. The dry run of the space check passes none. With
// a progress, each copy and backup says its file and its bytes as they are copied, and once it asks to
// stop no further file is touched. With a log, each step is
// written to it as soon as it is done, from whichever thread does it.
CheckingResult Checking(platform::FileSystem& fs, const InstallSelection& selection,
                        InstallationRecord* record = nullptr, WorkProgress* progress = nullptr,
                        WorkLog* log = nullptr);

} // namespace velmora::install
