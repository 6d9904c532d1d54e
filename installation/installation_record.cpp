#include "installation/installation_record.h"

#include "installation/checking.h"
#include "installation/text_lines.h"

#include <algorithm>
#include <charconv>

namespace velmora::install {

namespace {

// The record's first line, the first field of each kind of line after it, and the mark of a new file.
constexpr struct {
    std::string_view header = "Velmora-Installationsprotokoll 1";
    std::string_view folder = "Ordner";
    std::string_view file = "Datei";
    std::string_view entry = "Eintrag";
    std::string_view archive = "Archiv";
    std::string_view added = "neu";
} words;

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

bool isDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool samePath(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

bool isNumber(std::string_view text, std::uint64_t& number) {
    return !text.empty() &&
           std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size();
}

// Merges one line into `contents`; false when the format does not know it.
bool take(std::string_view line, RecordContents& contents) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    std::uint64_t before = 0;
    std::uint64_t imported = 0;
    if (fields.size() == 3 && fields[0] == words.archive && isNumber(fields[1], before) &&
        isNumber(fields[2], imported)) {
        if (!contents.archiveBytesBefore) {
            contents.archiveBytesBefore = before;
            contents.importedBytes = imported;
        }
        return true;
    }
    if (fields.size() == 2 && fields[0] == words.folder && !fields[1].empty()) {
        contents.folders.emplace_back(fields[1]);
        return true;
    }
    if (fields.size() == 2 && fields[0] == words.entry && !fields[1].empty()) {
        if (std::none_of(contents.entries.begin(), contents.entries.end(),
                         [&](const std::string& known) { return samePath(known, fields[1]); }))
            contents.entries.emplace_back(fields[1]);
        return true;
    }
    std::uint64_t size = 0;
    if (fields.size() != 5 || fields[0] != words.file || fields[1].empty() || !isDigest(fields[3]) ||
        (fields[4] != words.added && !isDigest(fields[4])) || !isNumber(fields[2], size))
        return false;
    const auto known = std::find_if(contents.files.begin(), contents.files.end(),
                                    [&](const RecordedFile& file) { return samePath(file.path, fields[1]); });
    if (known != contents.files.end()) {
        // A later installation wrote newer bytes; the original is the first installation's.
        known->size = size;
        known->sha256 = fields[3];
        return true;
    }
    contents.files.push_back(
        {.path = std::string(fields[1]),
         .size = size,
         .sha256 = std::string(fields[3]),
         .originalSha256 = fields[4] == words.added ? std::nullopt : std::optional<std::string>(fields[4])});
    return true;
}

} // namespace

RecordContents ParseRecord(std::string_view text) {
    RecordContents contents;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        ++number;
        if (number == 1 ? line != words.header : !take(line, contents))
            contents.unreadLines.push_back(number);
    }
    return contents;
}

InstallationRecord::InstallationRecord(platform::FileSystem& fs, std::string gameFolder)
    : fs_(fs)
    , gameFolder_(std::move(gameFolder)) {
    const std::string path = gameFolder_ + recordPath;
    if (fs_.fileExists(path)) {
        const std::optional<std::string> text = fs_.readFile(path);
        if (!text) {
            opened_ = platform::FileOutcome::failure("das Installationsprotokoll " + path +
                                                     " ließ sich nicht lesen");
            return;
        }
        text_ = *text;
        contents_ = ParseRecord(text_);
        return;
    }
    text_ = std::string(words.header) + "\r\n";
}

platform::FileOutcome InstallationRecord::folderCreated(std::string_view relative) {
    return append(std::string(words.folder) + "\t" + std::string(relative));
}

platform::FileOutcome InstallationRecord::fileCopied(std::string_view relative, const FileDigest& written,
                                                     const std::optional<std::string>& originalSha256) {
    return append(std::string(words.file) + "\t" + std::string(relative) + "\t" +
                  std::to_string(written.size) + "\t" + written.sha256 + "\t" +
                  originalSha256.value_or(std::string(words.added)));
}

platform::FileOutcome InstallationRecord::entryImported(std::string_view name) {
    if (std::any_of(contents_.entries.begin(), contents_.entries.end(),
                    [&](const std::string& known) { return samePath(known, name); }))
        return platform::FileOutcome::success();
    return append(std::string(words.entry) + "\t" + std::string(name));
}

platform::FileOutcome InstallationRecord::archiveMeasured(std::uint64_t bytesBefore,
                                                          std::uint64_t importedBytes) {
    if (contents_.archiveBytesBefore)
        return platform::FileOutcome::success();
    return append(std::string(words.archive) + "\t" + std::to_string(bytesBefore) + "\t" +
                  std::to_string(importedBytes));
}

platform::FileOutcome InstallationRecord::append(const std::string& line) {
    if (!opened_.ok)
        return opened_;
    // The backup folder is made with the first line, so that a refused start leaves nothing behind.
    if (const platform::FileOutcome made = fs_.createFolder(gameFolder_ + backupFolderName); !made.ok)
        return made;
    const std::string text = text_ + line + "\r\n";
    const platform::FileOutcome written = fs_.writeFile(gameFolder_ + recordPath, text);
    if (written.ok) {
        text_ = text;
        take(line, contents_);
    }
    return written;
}

} // namespace velmora::install
