#pragma once
// The file work of the automatic installation: copies into the game folder (after saving what they
// replace) and the archive imports for the models and textures. It never asks or shows anything; all
// that happened is in the report.

#include "install/install_report.h"

#include <array>
#include <string>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::ui {
class DiagnosticLog;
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
    std::string gameFolder;            // ends in "\"
};

inline constexpr std::array<const char*, 8> cleoScriptNames{"teleport.cs", "wetter.cs",       "Navi.cs",
                                                            "rauch.cs",    "navi_shuttle.cs", "save.cs",
                                                            "vending.cs",  "break.cs"};

// Where replaced game files are kept, below the game folder, under their own relative paths.
inline constexpr const char* backupFolderName = "Velmora-Sicherung";

struct CheckingResult {
    std::vector<std::string> importLines; // for the archive script, in order
    std::array<bool, 5> textures{};       // CheckListBox4's marks afterwards: at most one skin is left
    InstallReport report;
};

class InstallationRecord;

// With a record, every copy is entered in it before the copy is made; a copy that cannot be entered is not
// made. With a log, each step is written to it as soon as it is done, from whichever thread does it. The
// dry run of the space check passes neither.
CheckingResult Checking(platform::FileSystem& fs, const InstallSelection& selection,
                        InstallationRecord* record = nullptr, ui::DiagnosticLog* log = nullptr);

} // namespace velmora::install
