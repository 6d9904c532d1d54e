#include "imgarchive/journal.h"

#include "imgarchive/archive_error.h"

#include <array>
#include <cstring>

namespace velmora::imgarchive {
namespace {

constexpr std::array<std::uint8_t, 8> magic{'V', 'L', 'M', 'J', 'R', 'N', 'L', '1'};

// FNV-1a: enough to tell a journal cut off by a crash from a whole one.
std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3u;
    }
    return hash;
}

// Reads fields front to back and remembers when the bytes ran out.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) {}

    template <typename Unsigned> Unsigned number() {
        if (!has(sizeof(Unsigned))) {
            return 0;
        }
        const auto value = readLittleEndian<Unsigned>(bytes_, at_);
        at_ += sizeof(Unsigned);
        return value;
    }
    Bytes bytes(std::uint64_t count) {
        if (!has(count)) {
            return {};
        }
        Bytes result(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        at_ += static_cast<std::size_t>(count);
        return result;
    }
    bool good() const { return good_; }
    std::size_t position() const { return at_; }

private:
    bool has(std::uint64_t count) {
        good_ = good_ && count <= bytes_.size() - at_;
        return good_;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool good_ = true;
};

std::optional<Journal> readJournal(FileSystem& fs, const ArchivePaths& paths) {
    const auto file = fs.open(paths.journal(), OpenMode::read);
    Bytes bytes(static_cast<std::size_t>(file->size()));
    file->read(0, bytes);
    return decodeJournal(bytes);
}

void restoreFromJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal) {
    ArchiveFiles files;
    for (const FileBefore& before : journal.files) {
        auto& slot = before.role == FileRole::data ? files.data : files.directory;
        slot = fs.open(paths.pathOf(before.role), OpenMode::readWrite);
    }
    restoreFiles(journal, files);
}

void completeReplacement(FileSystem& fs, const ArchivePaths& paths, const Journal& journal) {
    for (const FileBefore& before : journal.files) {
        const auto& target = paths.pathOf(before.role);
        const auto replacement = paths.replacement(target);
        if (fs.exists(replacement)) {
            fs.rename(replacement, target);
        }
    }
}

void removeStaleReplacements(FileSystem& fs, const ArchivePaths& paths) {
    for (const auto& target : {paths.data, paths.directory}) {
        const auto replacement = paths.replacement(target);
        if (fs.exists(replacement)) {
            fs.remove(replacement);
        }
    }
}

} // namespace

Bytes encodeJournal(const Journal& journal) {
    Bytes bytes(magic.begin(), magic.end());
    bytes.push_back(static_cast<std::uint8_t>(journal.kind));
    appendLittleEndian(bytes, static_cast<std::uint32_t>(journal.files.size()));
    for (const FileBefore& file : journal.files) {
        bytes.push_back(static_cast<std::uint8_t>(file.role));
        appendLittleEndian(bytes, file.oldLength);
        appendLittleEndian(bytes, static_cast<std::uint32_t>(file.regions.size()));
        for (const SavedRegion& region : file.regions) {
            appendLittleEndian(bytes, region.offset);
            appendLittleEndian(bytes, static_cast<std::uint64_t>(region.oldBytes.size()));
            bytes.insert(bytes.end(), region.oldBytes.begin(), region.oldBytes.end());
        }
    }
    appendLittleEndian(bytes, checksum(bytes));
    return bytes;
}

std::optional<Journal> decodeJournal(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    if (reader.bytes(magic.size()) != Bytes(magic.begin(), magic.end())) {
        return std::nullopt;
    }
    Journal journal;
    const auto kind = reader.number<std::uint8_t>();
    if (kind != static_cast<std::uint8_t>(JournalKind::rollBack) &&
        kind != static_cast<std::uint8_t>(JournalKind::completeReplacement)) {
        return std::nullopt;
    }
    journal.kind = static_cast<JournalKind>(kind);
    const auto fileCount = reader.number<std::uint32_t>();
    for (std::uint32_t f = 0; f < fileCount && reader.good(); ++f) {
        FileBefore file;
        const auto role = reader.number<std::uint8_t>();
        if (role > static_cast<std::uint8_t>(FileRole::directory)) {
            return std::nullopt;
        }
        file.role = static_cast<FileRole>(role);
        file.oldLength = reader.number<std::uint64_t>();
        const auto regionCount = reader.number<std::uint32_t>();
        for (std::uint32_t r = 0; r < regionCount && reader.good(); ++r) {
            SavedRegion region;
            region.offset = reader.number<std::uint64_t>();
            region.oldBytes = reader.bytes(reader.number<std::uint64_t>());
            file.regions.push_back(std::move(region));
        }
        journal.files.push_back(std::move(file));
    }
    const std::size_t bodyLength = reader.position();
    const auto stored = reader.number<std::uint64_t>();
    if (!reader.good() || reader.position() != bytes.size() || stored != checksum(bytes.first(bodyLength))) {
        return std::nullopt;
    }
    return journal;
}

void writeJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal) {
    const Bytes bytes = encodeJournal(journal);
    const auto file = fs.open(paths.journal(), OpenMode::create);
    file->write(0, bytes);
    file->flush();
}

void restoreFiles(const Journal& journal, ArchiveFiles& files) {
    for (const FileBefore& before : journal.files) {
        File& file = files.fileOf(before.role);
        for (const SavedRegion& region : before.regions) {
            file.write(region.offset, region.oldBytes);
        }
        file.truncate(before.oldLength);
        file.flush();
    }
}

void recoverArchive(FileSystem& fs, const ArchivePaths& paths) {
    if (fs.exists(paths.journal())) {
        const auto journal = readJournal(fs, paths);
        if (journal && journal->kind == JournalKind::rollBack) {
            restoreFromJournal(fs, paths, *journal);
        } else if (journal) {
            completeReplacement(fs, paths, *journal);
        }
        fs.remove(paths.journal());
    }
    removeStaleReplacements(fs, paths);
}

} // namespace velmora::imgarchive
