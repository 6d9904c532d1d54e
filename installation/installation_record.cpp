#include "installation/installation_record.h"

#include "installation/game_folder.h"
#include "installation/sha256.h"
#include "installation/space_units.h"
#include "installation/text_lines.h"

#include <algorithm>
#include <charconv>

namespace velmora::install {

namespace {

// The record's first line (the first format had neither entry hashes nor the closing line), the first
// field of each kind of line after it, and the mark of a new file.
constexpr struct {
    std::string_view header = "Velmora-Installationsprotokoll 2";
    std::string_view firstHeader = "Velmora-Installationsprotokoll 1";
    std::string_view closing = "Ende";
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
    if ((fields.size() == 2 || (fields.size() == 3 && isDigest(fields[2]))) && fields[0] == words.entry &&
        !fields[1].empty()) {
        std::optional<std::string> digest;
        if (fields.size() == 3)
            digest = std::string(fields[2]);
        const auto known =
            std::find_if(contents.entries.begin(), contents.entries.end(),
                         [&](const RecordedEntry& entry) { return samePath(entry.name, fields[1]); });
        if (known == contents.entries.end())
            contents.entries.push_back({.name = std::string(fields[1]), .sha256 = digest});
        else
            known->sha256 = digest; // the bytes the last installation imported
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

// The line that closes a record: how many lines stand between the first line and it, and the SHA-256 of
// every byte above it.
std::string closingLine(std::string_view digestAbove, std::size_t lines) {
    return std::string(words.closing) + "\t" + std::to_string(lines) + "\t" + std::string(digestAbove);
}

// A write in place within one page is whole or not made at all, also when the program is killed.
constexpr std::uint64_t pageBytes = 4096;

bool withinOnePage(std::uint64_t offset, std::size_t size) {
    return offset / pageBytes == (offset + size - 1) / pageBytes;
}

bool isClosing(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    std::uint64_t lines = 0;
    return fields.size() == 3 && fields[0] == words.closing && isNumber(fields[1], lines) &&
           isDigest(fields[2]);
}

// The record's lines between its first line and its closing line, each with CR LF.
std::string bodyOf(std::string_view text) {
    std::string body;
    TakeLine(text);
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (!isClosing(line))
            body += std::string(line) + "\r\n";
    }
    return body;
}

std::size_t linesOf(std::string_view body) {
    return static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
}

} // namespace

RecordContents ParseRecord(std::string_view text) {
    RecordContents contents;
    const std::string_view whole = text;
    const auto damaged = [&](std::string why) {
        if (contents.damage.empty())
            contents.damage = std::move(why);
    };
    bool closingExpected = true;
    bool closed = false;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t start = whole.size() - text.size();
        const std::string_view line = TakeLine(text);
        ++number;
        if (number == 1) {
            closingExpected = line != words.firstHeader;
            if (line != words.header && line != words.firstHeader)
                damaged("ist beschädigt (Zeile 1)");
        } else if (closed) {
            damaged("ist beschädigt (Zeile " + std::to_string(number) + " steht nach der Schlusszeile)");
        } else if (closingExpected && isClosing(line)) {
            closed = true;
            if (line != closingLine(Sha256Hex(whole.substr(0, start)), number - 2))
                damaged("passt nicht zu seiner Schlusszeile: es wurde nach dem Schreiben verändert");
        } else if (!take(line, contents)) {
            damaged("ist beschädigt (Zeile " + std::to_string(number) + ")");
        }
    }
    if (closingExpected && !closed)
        damaged("ist unvollständig: seine Schlusszeile fehlt");
    return contents;
}

const RecordedFile* RecordContents::findFile(std::string_view relative) const {
    const auto known = std::find_if(files.begin(), files.end(),
                                    [&](const RecordedFile& file) { return samePath(file.path, relative); });
    return known == files.end() ? nullptr : &*known;
}

bool RecordContents::hasEntry(std::string_view name) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const RecordedEntry& entry) { return samePath(entry.name, name); });
}

std::string EntryDigest(std::string_view file) {
    std::string sectors(file);
    sectors.resize(inSectors(file.size()), '\0');
    return Sha256Hex(sectors);
}

InstallationRecord::InstallationRecord(platform::FileSystem& fs, GameFolder gameFolder)
    : fs_(fs)
    , gameFolder_(std::move(gameFolder)) {
    const std::string path = gameFolder_.record();
    if (fs_.fileExists(path)) {
        const std::optional<std::string> text = fs_.readFile(path);
        if (!text) {
            opened_ = platform::FileOutcome::failure("das Installationsprotokoll " + path +
                                                     " ließ sich nicht lesen");
            return;
        }
        contents_ = ParseRecord(*text);
        if (!contents_.damage.empty()) {
            opened_ =
                platform::FileOutcome::failure("das Installationsprotokoll " + path + " " + contents_.damage);
            return;
        }
        // A record of the first format takes the closing line from now on.
        text_ = std::string(words.header) + "\r\n" + bodyOf(*text);
        lines_ = linesOf(text_) - 1;
    } else {
        text_ = std::string(words.header) + "\r\n";
    }
    digestAbove_.add(text_);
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

platform::FileOutcome InstallationRecord::entryImported(std::string_view name, std::string_view imported) {
    const std::string digest = EntryDigest(imported);
    if (std::any_of(contents_.entries.begin(), contents_.entries.end(), [&](const RecordedEntry& known) {
            return samePath(known.name, name) && known.sha256 == digest;
        }))
        return platform::FileOutcome::success();
    return append(std::string(words.entry) + "\t" + std::string(name) + "\t" + digest);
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
    const std::string added = line + "\r\n";
    Sha256 digest = digestAbove_;
    digest.add(added);
    const std::string tail = added + closingLine(digest.finish(), lines_ + 1) + "\r\n";
    platform::FileOutcome written;
    // The line goes in place of the closing line, which follows it anew. That write is whole after a
    // kill only within one page; the first line of this run, and a line that would cross a page, rewrite
    // the record whole beside it (also making a record of the first format one of the second).
    if (rewritten_ && withinOnePage(text_.size(), tail.size())) {
        written = fs_.writeInPlace(gameFolder_.record(), text_.size(), tail);
        rewritten_ = written.ok; // a write that failed midway is mended by the next line's whole one
    } else {
        // The backup folder is made with the first line, so that a refused start leaves nothing behind.
        if (const platform::FileOutcome made = fs_.createFolder(gameFolder_.file(backupFolderName)); !made.ok)
            return made;
        written = fs_.writeFile(gameFolder_.record(), text_ + tail);
        rewritten_ = written.ok;
    }
    if (written.ok) {
        text_ += added;
        digestAbove_.add(added);
        ++lines_;
        take(line, contents_);
    }
    return written;
}

} // namespace velmora::install
