/*
 * Encodes and decodes the journal by which an interrupted save or rebuild is recognised and undone
 * or completed, and compares an archive's files with what the journal says of them. A journal file
 * holds one stage or two, each made of a header with its own checksum, a body, and a checksum over
 * both. The journal has to be on the device before the archive changes. Later, readJournalBytes
 * tells whole, cut short, damaged and foreign journals apart, further functions compare the
 * archive's files with it, and restoreFiles writes the old bytes back without any test of its own.
 */
#include "imgarchive/journal.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora::imgarchive {
namespace {

constexpr std::array<std::uint8_t, 8> magic{'V', 'L', 'M', 'J', 'R', 'N', 'L', '3'};
// A stage's header: the magic, its kind, its body's length and a checksum of those.
constexpr std::size_t stageHeaderBytes = 8 + 1 + 8 + 8;
// The least part of a file that an identity covers, however small the directory is.
constexpr std::uint64_t leastIdentitySpan = 64 * 1024;
constexpr std::size_t readPiece = 1 << 20; // a multiple of 8, as the checksum takes words

// A checksum that takes eight bytes a step, so that the identity of a 512 KB directory costs a fraction
// of a millisecond; enough to tell a whole journal from one cut short and one archive from another.
class Checksum {
public:
    // Bytes that do not fill a word wait in word_, and the next call fills that word up first: 5
    // bytes and then 7 give one mixed word and 4 bytes waiting. memcpy takes a word in the
    // processor's byte order, which on a little-endian one is the order the second loop builds.
    void add(std::span<const std::uint8_t> bytes) {
        length_ += bytes.size();
        while (pending_ == 0 && bytes.size() >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data(), 8);
            mix(word);
            bytes = bytes.subspan(8);
        }
        while (!bytes.empty()) {
            const std::size_t take = std::min(bytes.size(), 8 - pending_);
            for (std::size_t i = 0; i < take; ++i) {
                word_ |= std::uint64_t{bytes[i]} << (8 * (pending_ + i));
            }
            pending_ += take;
            bytes = bytes.subspan(take);
            if (pending_ == 8) {
                mix(word_);
                word_ = 0;
                pending_ = 0;
            }
        }
    }
    // Works on a copy, so more bytes may be added afterwards. The last word is filled up with
    // zeros, so the length goes in too: without it, three bytes and the same three followed by a
    // zero would give the same sum.
    std::uint64_t value() const {
        Checksum copy = *this;
        copy.mix(copy.word_);
        copy.mix(length_);
        std::uint64_t h = copy.hash_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdu;
        h ^= h >> 33;
        return h;
    }

private:
    // A multiplication carries bits only upward; the shift brings the high ones back down before
    // the next word comes in.
    void mix(std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15u;
        hash_ ^= hash_ >> 29;
    }

    std::uint64_t hash_ = 0x243F6A8885A308D3u;
    std::uint64_t word_ = 0;
    std::size_t pending_ = 0;
    std::uint64_t length_ = 0;
};

std::uint64_t checksumOf(std::span<const std::uint8_t> bytes) {
    Checksum checksum;
    checksum.add(bytes);
    return checksum.value();
}

// Reads fields front to back and remembers when the bytes ran out.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) {}

    // Gives 0 once the bytes have run out, and good() stays false from then on. A caller can thus
    // read several fields in a row and ask good() once at the end.
    template <typename Unsigned> Unsigned number() {
        if (!has(sizeof(Unsigned))) {
            return 0;
        }
        const auto value = readLittleEndian<Unsigned>(bytes_, at_);
        at_ += sizeof(Unsigned);
        return value;
    }
    // The count is tested before anything is allocated, so a huge size from a damaged journal
    // gives an empty result and a spent reader rather than a huge buffer.
    Bytes bytes(std::uint64_t count) {
        if (!has(count)) {
            return {};
        }
        Bytes result(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        at_ += static_cast<std::size_t>(count);
        return result;
    }
    // Up to `count` bytes: as many as there are; the reader is then spent if they were fewer.
    std::span<const std::uint8_t> available(std::uint64_t count) {
        // at_ never passes the end, so the difference cannot go below zero.
        const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size() - at_));
        const auto result = bytes_.subspan(at_, take);
        at_ += take;
        good_ = good_ && take == count;
        return result;
    }
    FileIdentity identity() {
        FileIdentity identity;
        identity.length = number<std::uint64_t>();
        identity.identityLength = number<std::uint64_t>();
        identity.checksum = number<std::uint64_t>();
        return identity;
    }
    bool good() const { return good_; }
    std::size_t position() const { return at_; }

private:
    bool has(std::uint64_t count) {
        // Compares with what is left instead of adding `count` to at_, which could wrap around for
        // a count near 2^64. Since good_ is part of the condition, one failure makes every later
        // read fail too, even a shorter one that would still fit.
        good_ = good_ && count <= bytes_.size() - at_;
        return good_;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool good_ = true;
};

// The same order as in Reader::identity(); the two must change together.
void appendIdentity(Bytes& bytes, const FileIdentity& identity) {
    appendLittleEndian(bytes, identity.length);
    appendLittleEndian(bytes, identity.identityLength);
    appendLittleEndian(bytes, identity.checksum);
}

bool validRole(std::uint8_t role) {
    return role <= static_cast<std::uint8_t>(FileRole::directory);
}

// A range test, so it holds only while rollBack has the lowest value, rebuildStarted the highest,
// and no value between them is unused.
bool validKind(std::uint8_t kind) {
    return kind >= static_cast<std::uint8_t>(JournalKind::rollBack) &&
           kind <= static_cast<std::uint8_t>(JournalKind::rebuildStarted);
}

// Every kind starts with a 32-bit file count, and each file with its role byte; decodeBody reads
// the same fields in the same order. A save of one file with one region of 32 bytes takes 4 for
// the count, 37 for the file and 16 + 32 + 32 for the region, 121 bytes in all.
void appendBody(Bytes& bytes, const Journal& journal) {
    switch (journal.kind) {
    case JournalKind::rollBack:
        appendLittleEndian(bytes, static_cast<std::uint32_t>(journal.changed.size()));
        for (const ChangedFile& file : journal.changed) {
            bytes.push_back(static_cast<std::uint8_t>(file.role));
            appendLittleEndian(bytes, file.oldLength);
            appendLittleEndian(bytes, file.newLength);
            appendLittleEndian(bytes, file.identityLength);
            appendLittleEndian(bytes, file.identityChecksum);
            appendLittleEndian(bytes, static_cast<std::uint32_t>(file.regions.size()));
            for (const SavedRegion& region : file.regions) {
                appendLittleEndian(bytes, region.offset);
                // One length stands for both the old and the new bytes, so newBytes must be as
                // long as oldBytes or everything after it is read from the wrong place.
                appendLittleEndian(bytes, static_cast<std::uint64_t>(region.oldBytes.size()));
                bytes.insert(bytes.end(), region.oldBytes.begin(), region.oldBytes.end());
                bytes.insert(bytes.end(), region.newBytes.begin(), region.newBytes.end());
            }
        }
        return;
    case JournalKind::completeReplacement:
        appendLittleEndian(bytes, static_cast<std::uint32_t>(journal.replaced.size()));
        for (const ReplacedFile& file : journal.replaced) {
            bytes.push_back(static_cast<std::uint8_t>(file.role));
            appendIdentity(bytes, file.original);
            appendIdentity(bytes, file.replacement);
        }
        return;
    case JournalKind::rebuildStarted:
        appendLittleEndian(bytes, static_cast<std::uint32_t>(journal.replacing.size()));
        for (const StartedFile& file : journal.replacing) {
            bytes.push_back(static_cast<std::uint8_t>(file.role));
            appendIdentity(bytes, file.original);
        }
        return;
    }
}

// `ranOut` means that what was there read well; `invalid` means an unknown role, or bytes left
// over behind the last field.
enum class BodyFit { whole, ranOut, invalid };

// Decodes a stage's body; `ranOut` when the bytes end before it does, which only a stage cut short may.
BodyFit decodeBody(std::span<const std::uint8_t> bytes, Journal& journal) {
    Reader reader(bytes);
    const auto fileCount = reader.number<std::uint32_t>();
    // The count comes straight from the bytes. good() ends the loop as well, so a huge count from
    // a damaged body stops at the first field past the end.
    for (std::uint32_t f = 0; f < fileCount && reader.good(); ++f) {
        const auto role = reader.number<std::uint8_t>();
        // Tested before the role itself, because a role that could not be read comes back as 0,
        // which is a valid one.
        if (!reader.good()) {
            break;
        }
        if (!validRole(role)) {
            return BodyFit::invalid;
        }
        switch (journal.kind) {
        case JournalKind::rollBack: {
            ChangedFile file;
            file.role = static_cast<FileRole>(role);
            file.oldLength = reader.number<std::uint64_t>();
            file.newLength = reader.number<std::uint64_t>();
            file.identityLength = reader.number<std::uint64_t>();
            file.identityChecksum = reader.number<std::uint64_t>();
            const auto regionCount = reader.number<std::uint32_t>();
            for (std::uint32_t r = 0; r < regionCount && reader.good(); ++r) {
                SavedRegion region;
                region.offset = reader.number<std::uint64_t>();
                const auto size = reader.number<std::uint64_t>();
                region.oldBytes = reader.bytes(size);
                region.newBytes = reader.bytes(size);
                file.regions.push_back(std::move(region));
            }
            // Added even when the bytes ran out inside it, so `journal` may be used only if the
            // result is `whole`.
            journal.changed.push_back(std::move(file));
            break;
        }
        case JournalKind::completeReplacement: {
            ReplacedFile file;
            file.role = static_cast<FileRole>(role);
            file.original = reader.identity();
            file.replacement = reader.identity();
            journal.replaced.push_back(file);
            break;
        }
        case JournalKind::rebuildStarted:
            journal.replacing.push_back({static_cast<FileRole>(role), reader.identity()});
            break;
        }
    }
    if (!reader.good()) {
        return BodyFit::ranOut;
    }
    return reader.position() == bytes.size() ? BodyFit::whole : BodyFit::invalid;
}

// The header without its checksum, 17 of its 25 bytes. Writing and checking both build it here, so
// their sums cover the same bytes.
Bytes headerBytes(std::uint8_t kind, std::uint64_t bodyLength) {
    Bytes header(magic.begin(), magic.end());
    header.push_back(kind);
    appendLittleEndian(header, bodyLength);
    return header;
}

// Also true for fewer bytes than the magic has, if they are its beginning; no bytes at all count
// as a prefix.
bool isMagicPrefix(std::span<const std::uint8_t> bytes) {
    const std::size_t compared = std::min(bytes.size(), magic.size());
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(compared), magic.begin());
}

bool allZeros(std::span<const std::uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; });
}

// Which stages may follow one another in one journal file: a save's alone, a rebuild's start and then its
// replacement.
bool nextMayBegin(const std::vector<Journal>& stages) {
    return stages.empty() || (stages.size() == 1 && stages.front().kind == JournalKind::rebuildStarted);
}

// The first stage is a save or a rebuild's start, not a replacement on its own; the second can
// only be a replacement.
bool mayFollow(const std::vector<Journal>& stages, JournalKind next) {
    return nextMayBegin(stages) && (stages.empty() ? next != JournalKind::completeReplacement
                                                   : next == JournalKind::completeReplacement);
}

} // namespace

// The first checksum covers the header alone, so that the body's length can be checked before it
// is used. The second covers everything before it, the first checksum included. A body of 121
// bytes makes a stage of 25 + 121 + 8 = 154 bytes.
Bytes encodeJournal(const Journal& journal) {
    Bytes body;
    appendBody(body, journal);
    Bytes bytes = headerBytes(static_cast<std::uint8_t>(journal.kind), body.size());
    appendLittleEndian(bytes, checksumOf(bytes));
    bytes.insert(bytes.end(), body.begin(), body.end());
    appendLittleEndian(bytes, checksumOf(bytes));
    return bytes;
}

// Reads stage after stage and stops at the first that is not whole. The stages before it stay in
// `stages`, so a rebuild whose second stage was cut short is still known by its first.
JournalReading readJournalBytes(std::span<const std::uint8_t> bytes) {
    JournalReading reading;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto rest = bytes.subspan(at);
        const bool first = at == 0;
        // Anything behind a save's single stage or behind a rebuild's second one is damage, even
        // zeros.
        if (!nextMayBegin(reading.stages)) {
            reading.state = JournalState::damaged;
            return reading;
        }
        // Zeros where the bytes of a stage never reached the disk, or the beginning of its header.
        if (allZeros(rest) || (rest.size() < stageHeaderBytes && isMagicPrefix(rest))) {
            reading.state = JournalState::cutShort;
            return reading;
        }
        // Too few bytes for a header and not the beginning of one. At the front of the file that
        // may be somebody else's file; behind a whole stage the file is known to be a journal, so
        // it is damage.
        if (rest.size() < stageHeaderBytes) {
            reading.state = first ? JournalState::foreign : JournalState::damaged;
            return reading;
        }
        const auto kind = rest[magic.size()];
        const auto bodyLength = readLittleEndian<std::uint64_t>(rest, magic.size() + 1);
        const auto headerChecksum = readLittleEndian<std::uint64_t>(rest, magic.size() + 9);
        // A header that sums up with this tool's magic is this tool's, even when the magic itself was hit.
        const bool sumsUp = checksumOf(headerBytes(kind, bodyLength)) == headerChecksum;
        const bool ourMagic = isMagicPrefix(rest.first(magic.size()));
        // Foreign takes both a wrong sum and a wrong magic, at the front of the file. If just one
        // of them is wrong, or the kind is unknown, the header counts as a damaged one of this
        // tool's.
        if (!sumsUp || !ourMagic || !validKind(kind)) {
            reading.state = first && !sumsUp && !ourMagic ? JournalState::foreign : JournalState::damaged;
            return reading;
        }
        Journal stage;
        stage.kind = static_cast<JournalKind>(kind);
        // Set once the header has proved good and cleared when the stage is whole, so a return in
        // between tells the kind of the stage that failed.
        reading.damagedKind = stage.kind;
        if (!mayFollow(reading.stages, stage.kind)) {
            reading.state = JournalState::damaged;
            return reading;
        }
        const auto body = rest.subspan(stageHeaderBytes);
        // The first test keeps the subtraction in the second from wrapping around. For a body of
        // 121 bytes, 128 bytes behind the header are one too few, as the closing checksum needs 8.
        if (bodyLength > body.size() || body.size() - bodyLength < 8) {
            // Shorter than its header says, which only a stage whose writing was cut short is; what there
            // is of its body must still read as the beginning of one.
            const auto present =
                body.first(static_cast<std::size_t>(std::min<std::uint64_t>(body.size(), bodyLength)));
            // A body that is all there and lacks only its closing checksum decodes as `whole`, and
            // that is a stage cut short too.
            reading.state = decodeBody(present, stage) == BodyFit::invalid ? JournalState::damaged
                                                                           : JournalState::cutShort;
            // Kept for cutSaveFindsFilesUntouched, which compares these bytes with the archive's
            // files.
            reading.cutBody.assign(present.begin(), present.end());
            return reading;
        }
        const std::uint64_t stageLength = stageHeaderBytes + bodyLength + 8;
        const auto whole = rest.first(static_cast<std::size_t>(stageLength));
        const auto stored = readLittleEndian<std::uint64_t>(whole, whole.size() - 8);
        // The sum is tested first, so a body that does not match it is not decoded. One that
        // matches must still end exactly where its last field does.
        if (stored != checksumOf(whole.first(whole.size() - 8)) ||
            decodeBody(body.first(static_cast<std::size_t>(bodyLength)), stage) != BodyFit::whole) {
            reading.state = JournalState::damaged;
            return reading;
        }
        reading.stages.push_back(std::move(stage));
        reading.damagedKind.reset();
        at += whole.size();
    }
    // An empty file does not enter the loop and counts as cut short, so `whole` means that there
    // is at least one stage.
    reading.state = reading.stages.empty() ? JournalState::cutShort : JournalState::whole;
    return reading;
}

// Gives the last stage: for a rebuild that got as far as its replacement, that one and not the
// start before it.
std::optional<Journal> decodeJournal(std::span<const std::uint8_t> bytes) {
    JournalReading reading = readJournalBytes(bytes);
    if (reading.state != JournalState::whole) {
        return std::nullopt;
    }
    return std::move(reading.stages.back());
}

// A directory of 10,000 bytes gives 65,536, one of 512,000 bytes gives 512,000.
std::uint64_t identitySpan(std::uint64_t directoryBytes) {
    return std::max(leastIdentitySpan, directoryBytes);
}

// Sums the first `length` bytes of the file with the regions counted as zeros, so the sum stays
// the same whether those regions hold old bytes, new ones or a mixture. With `takeOldBytes` the
// bytes found there also go into oldBytes. The caller must have given oldBytes its size
// beforehand, since that is the region's length.
std::uint64_t maskedChecksum(File& file, std::uint64_t length, std::vector<SavedRegion>& regions,
                             bool takeOldBytes) {
    std::vector<SavedRegion*> masked;
    for (SavedRegion& region : regions) {
        masked.push_back(&region);
    }
    // Sorts pointers, so the regions themselves keep the order the caller gave them.
    std::ranges::sort(masked, {}, &SavedRegion::offset);
    Checksum checksum;
    ReadBuffer piece(static_cast<std::size_t>(std::min<std::uint64_t>(length, readPiece)));
    auto next = masked.begin();
    for (std::uint64_t start = 0; start < length; start += readPiece) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(readPiece, length - start));
        const auto bytes = std::span(piece).first(count);
        file.read(start, bytes);
        const std::uint64_t end = start + count;
        // Drops the regions that ended before this piece. One that crosses into the next piece
        // stays and is masked in two parts: 2,000 bytes at offset 1,048,000 have 576 in the first
        // piece, which ends at 1,048,576, and 1,424 in the second.
        while (next != masked.end() && (*next)->offset + (*next)->oldBytes.size() <= start) {
            ++next;
        }
        for (auto region = next; region != masked.end() && (*region)->offset < end; ++region) {
            SavedRegion& saved = **region;
            const std::uint64_t from = std::max(saved.offset, start);
            const std::uint64_t to = std::min(saved.offset + saved.oldBytes.size(), end);
            // True for an empty region, and for one that ended before this piece but is sorted
            // behind a longer one.
            if (from >= to) {
                continue;
            }
            const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(from - start);
            const auto last = bytes.begin() + static_cast<std::ptrdiff_t>(to - start);
            if (takeOldBytes) {
                std::copy(first, last,
                          saved.oldBytes.begin() + static_cast<std::ptrdiff_t>(from - saved.offset));
            }
            // Comes after the copy, which needs the bytes as the file has them. Where old bytes
            // are taken, regions must not overlap: the later one would receive these zeros.
            std::fill(first, last, std::uint8_t{0});
        }
        checksum.add(bytes);
    }
    return checksum.value();
}

// Hands the other overload regions with the same offsets and sizes but empty contents, since that
// one takes regions it may write to.
std::uint64_t maskedChecksum(File& file, std::uint64_t length, const std::vector<SavedRegion>& regions) {
    std::vector<SavedRegion> shapes;
    for (const SavedRegion& region : regions) {
        shapes.push_back({region.offset, Bytes(region.oldBytes.size()), {}});
    }
    return maskedChecksum(file, length, shapes, false);
}

// A file shorter than `span` is summed whole. identityLength records how much was summed, so a
// later comparison can pass it as `span` and cover the same bytes.
FileIdentity identify(File& file, std::uint64_t span) {
    FileIdentity identity;
    identity.length = file.size();
    identity.identityLength = std::min(identity.length, span);
    identity.checksum = maskedChecksum(file, identity.identityLength, std::vector<SavedRegion>{});
    return identity;
}

// True if the file can be at any point of this save: a length from the old to the new one, each
// byte of a region either old or new, and the rest of the identity's span unchanged. With an old
// length of 4,096 and a new one of 6,144, a file of 5,000 bytes fits and one of 7,000 does not.
bool fitsChangedFile(File& file, const ChangedFile& changed) {
    const std::uint64_t length = file.size();
    if (length < std::min(changed.oldLength, changed.newLength) ||
        length > std::max(changed.oldLength, changed.newLength) || changed.identityLength > length) {
        return false;
    }
    for (const SavedRegion& region : changed.regions) {
        // Without equal sizes, newBytes[i] in the loop below could reach past its end.
        if (region.newBytes.size() != region.oldBytes.size() ||
            region.offset + region.oldBytes.size() > length) {
            return false;
        }
        Bytes now(region.oldBytes.size());
        file.read(region.offset, now);
        // Compared byte by byte, since an interrupted write may have replaced only a part of the
        // region.
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] != region.oldBytes[i] && now[i] != region.newBytes[i]) {
                return false;
            }
        }
    }
    return maskedChecksum(file, changed.identityLength, changed.regions) == changed.identityChecksum;
}

// The archive may change only after its journal is whole on the device, so behind a journal cut
// short the files should still be as they were. This follows the body as far as it goes and
// returns false at the first length or old byte that differs. Where nothing is left to compare it
// returns true, so an empty body gives true. Roles are not tested here; decodeBody must have
// accepted them.
bool cutSaveFindsFilesUntouched(std::span<const std::uint8_t> cutBody, ArchiveFiles& files) {
    Reader reader(cutBody);
    const auto fileCount = reader.number<std::uint32_t>();
    for (std::uint32_t f = 0; f < fileCount && reader.good(); ++f) {
        const auto role = static_cast<FileRole>(reader.number<std::uint8_t>());
        const auto oldLength = reader.number<std::uint64_t>();
        if (!reader.good()) {
            break;
        }
        // Without this, fileOf would give the data file in place of a directory that is not open.
        if (role == FileRole::directory && !files.directory) {
            return false;
        }
        File& file = files.fileOf(role);
        if (file.size() != oldLength) {
            return false;
        }
        reader.number<std::uint64_t>(); // the new length
        reader.number<std::uint64_t>(); // the identity's length and checksum, which the regions decide here
        reader.number<std::uint64_t>();
        const auto regionCount = reader.number<std::uint32_t>();
        for (std::uint32_t r = 0; r < regionCount && reader.good(); ++r) {
            const auto offset = reader.number<std::uint64_t>();
            const auto size = reader.number<std::uint64_t>();
            const auto known = reader.available(size);
            if (known.empty()) {
                break;
            }
            // Written as a difference, which cannot wrap around once offset is known to be at most
            // oldLength. As the file has just that length, the read below stays inside it.
            if (offset > oldLength || known.size() > oldLength - offset) {
                return false;
            }
            Bytes now(known.size());
            file.read(offset, now);
            if (!std::ranges::equal(now, known)) {
                return false;
            }
            // If the old bytes were already cut short, the reader is spent, this gives nothing and
            // the loops end.
            reader.bytes(size); // the new bytes
        }
    }
    return true;
}

// Sums each file again over the length its stored identity covers. A directory that is named but
// not open counts as no match, because fileOf would give the data file for it.
bool rebuildFindsOriginals(const Journal& started, ArchiveFiles& files) {
    return std::ranges::all_of(started.replacing, [&](const StartedFile& file) {
        return (file.role == FileRole::data || files.directory) &&
               identify(files.fileOf(file.role), file.original.identityLength) == file.original;
    });
}

HeldJournal writeJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal) {
    // Opening with `create` empties a journal that is already there, so an earlier one must have
    // been dealt with by now. The returned object keeps the file open, which shuts out every other
    // open of it through this layer.
    HeldJournal held(fs.open(paths.journal(), OpenMode::create), {});
    held.append(journal);
    // Its name too, before the archive changes: a power loss may otherwise leave a half-written archive
    // and no journal.
    fs.flushFolderOf(paths.journal());
    return held;
}

// bytes_ serves both as the copy of what was written and as the offset of the next stage. It grows
// only after the flush, so a write that throws leaves it as it was.
void HeldJournal::append(const Journal& stage) {
    const Bytes bytes = encodeJournal(stage);
    file_->write(bytes_.size(), bytes);
    file_->flush();
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void removeOwnJournal(FileSystem& fs, const ArchivePaths& paths, HeldJournal held) {
    // Has to come first: while the journal is open for writing, the read below would fail as in
    // use.
    held.close();
    Bytes now;
    {
        // Closed before the removal: Windows removes no file that is open.
        const auto file = fs.open(paths.journal(), OpenMode::read);
        // With another length the file is not read and `now` stays empty, which differs from any
        // journal that has bytes.
        if (file->size() == held.bytes().size()) {
            now.resize(held.bytes().size());
            file->read(0, now);
        }
    }
    if (now != held.bytes()) {
        throw ArchiveError(
            shownPath(paths.journal().filename()) +
            " ist nicht mehr das Journal, das dieser Lauf geschrieben oder gelesen hat (von außen "
            "verändert?); nicht gelöscht");
    }
    fs.remove(paths.journal());
}

// Writes fixed bytes at fixed offsets and sets a fixed length, so after an interruption it can run
// again from the start with the same result. For that the journal must stay until this has
// returned, when each file has been flushed.
void restoreFiles(const Journal& journal, ArchiveFiles& files) {
    for (const ChangedFile& before : journal.changed) {
        File& file = files.fileOf(before.role);
        for (const SavedRegion& region : before.regions) {
            file.write(region.offset, region.oldBytes);
        }
        file.truncate(before.oldLength);
        file.flush();
    }
}

} // namespace velmora::imgarchive
