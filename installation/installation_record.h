#pragma once
// The installation record in the backup folder: what every automatic installation changed in the game
// folder, so that "Deinstallieren" can put it back. Its format is described in install/README.md.

#include "installation/game_folder.h"
#include "installation/sha256.h"
#include "platform/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::install {

// A file the installations copied, over all lines of its path: the bytes last written, and what was
// there before the first installation.
struct RecordedFile {
    std::string path; // relative to the game folder
    std::uint64_t size = 0;
    std::string sha256;
    // The game's own file, kept under the backup folder; nothing when the installation added the file.
    std::optional<std::string> originalSha256;
};

// An archive entry the installations imported, over all lines of its name.
struct RecordedEntry {
    std::string name;
    // The bytes last imported, in whole sectors as the archive holds them; nothing in a record of the
    // first format, which did not keep them.
    std::optional<std::string> sha256;
};

struct RecordContents {
    std::vector<RecordedFile> files;    // in the order first recorded
    std::vector<std::string> folders;   // created, relative, parents before children
    std::vector<RecordedEntry> entries; // in the order first recorded
    // German, why the record cannot be trusted (a line the format does not know, its closing line
    // missing or not matching what is above it); empty when it is whole.
    std::string damage;
    // gta3.img before the first installation changed it, and the bytes that installation imported.
    std::optional<std::uint64_t> archiveBytesBefore;
    std::uint64_t importedBytes = 0;

    // Whether a line names the file (relative to the game folder) or the entry.
    bool hasFile(std::string_view relative) const { return findFile(relative) != nullptr; }
    const RecordedFile* findFile(std::string_view relative) const;
    bool hasEntry(std::string_view name) const;
};

RecordContents ParseRecord(std::string_view text);

// The SHA-256 of what the archive holds after importing `file`: its bytes padded with zeros to whole
// sectors, which is also what the tool's export of the entry gives.
std::string EntryDigest(std::string_view file);

// Appends to the record of one game folder. Every line is on the disk, flushed, before the call returns,
// always followed by a new closing line, so the record on the disk covers what was changed and a killed
// installation leaves a record that is whole. The line and the closing line after it are written in
// place of the former closing line, in one write that a kill cannot cut; where it could (the write would
// cross a page), and for the first line of a run, the record is written whole beside it and renamed. A
// record cut anywhere is told from a whole one by its closing line.
class InstallationRecord {
public:
    // Reads the record a former installation left; the backup folder is made with the first line.
    InstallationRecord(platform::FileSystem& fs, GameFolder gameFolder);

    // The failure to read a record that is there, or its damage, if any; then every line below fails too:
    // appending would give a damaged record a closing line it does not deserve.
    const platform::FileOutcome& opened() const { return opened_; }
    const RecordContents& contents() const { return contents_; }

    platform::FileOutcome folderCreated(std::string_view relative);
    // `written`: the bytes the copy puts there; `originalSha256`: the game's file as backed up, if there was
    // one.
    platform::FileOutcome fileCopied(std::string_view relative, const FileDigest& written,
                                     const std::optional<std::string>& originalSha256);
    // `imported`: the file the archive tool imports under `name`.
    platform::FileOutcome entryImported(std::string_view name, std::string_view imported);
    // Entered once, by the first installation that imports.
    platform::FileOutcome archiveMeasured(std::uint64_t bytesBefore, std::uint64_t importedBytes);

private:
    platform::FileOutcome append(const std::string& line);

    platform::FileSystem& fs_;
    GameFolder gameFolder_;
    std::string text_;       // the first line and every line after it, without the closing line
    Sha256 digestAbove_;     // of text_, taken as it grows: the closing line hashes all of it
    std::size_t lines_ = 0;  // below the first line
    bool rewritten_ = false; // this object has written the record whole: it ends in the closing line
    RecordContents contents_;
    platform::FileOutcome opened_;
};

} // namespace velmora::install
