/*
 * Finds the files that make up an archive, tells its version and reads its directory.
 * openArchiveFiles decides the version from the first four bytes of the data file and, for version
 * 1, opens the directory beside it. directoryShape then takes the record count from the open files
 * and checks it against their length. The readers further down rely on that count and do not check
 * it again, so the shape has to come first.
 */
#include "imgarchive/directory_image.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/text_encoding.h"
#include "platform/archive_replacement.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace velmora::imgarchive {
namespace {

using Magic = std::array<std::uint8_t, 4>;
constexpr Magic versionTwoMagic{'V', 'E', 'R', '2'};
constexpr Magic versionThreeMagic{0x52, 0x2A, 0x4E, 0xA9};
constexpr Magic packedMagic{'V', 'E', 'R', 'F'};

// Records read at a time: 64 KiB.
constexpr std::size_t recordsPerRead = 2048;

// A file shorter than four bytes gives zeros, which match none of the magics. An empty data file
// thus goes on to the version 1 test instead of failing in the read.
Magic readMagic(File& file) {
    Magic magic{};
    if (file.size() >= magic.size()) {
        file.read(0, magic);
    }
    return magic;
}

} // namespace

// `a.dir` and `a.img` both give the pair `a.img` and `a.dir`; the test for `.dir` ignores letter
// case. Any other extension stays with the data file, so `a.bin` gives `a.bin` and `a.dir`.
ArchivePaths ArchivePaths::of(const std::filesystem::path& given) {
    const bool directoryGiven = sameName(displayText(given.extension()), ".dir");
    ArchivePaths paths;
    paths.data = directoryGiven ? std::filesystem::path(given).replace_extension(".img") : given;
    paths.directory = std::filesystem::path(paths.data).replace_extension(".dir");
    return paths;
}

// Each path is resolved on its own, so links may lead the two files into different folders.
ArchivePaths ArchivePaths::resolved(FileSystem& fs, const std::filesystem::path& given) {
    ArchivePaths paths = of(given);
    paths.data = fs.resolve(paths.data);
    paths.directory = fs.resolve(paths.directory);
    return paths;
}

// Appends to the full name, `a.img` becoming `a.img.journal`; replacing the extension would lose
// the `.img`.
std::filesystem::path ArchivePaths::journal() const {
    return std::filesystem::path(data) += ".journal";
}

// Appended too, so the `.img` and the `.dir` of one archive get different replacement names.
std::filesystem::path ArchivePaths::replacement(const std::filesystem::path& file) const {
    return std::filesystem::path(file) += platform::archiveReplacementSuffix;
}

namespace {

// Which kind of program holds an archive's file this open cannot have: one that only reads it (the game)
// lets another reader in, a writer (another run of this tool from -open to -close, or its -rebuild) does
// not.
std::unique_ptr<File> openArchiveFile(FileSystem& fs, const std::filesystem::path& path, OpenMode mode) {
    try {
        return fs.open(path, mode);
    } catch (const FileError& error) {
        if (error.kind() != FileErrorKind::inUse) {
            throw;
        }
        bool readersOnly = false;
        // An open for writing that failed is tried again for reading: if that works, whoever holds
        // the file only reads it. An open for reading needs no second try, since readers let each
        // other in and only a writer can have shut it out.
        if (mode != OpenMode::read) {
            try {
                // The file opened here is closed again at the end of the statement; all that
                // counts is whether it opened.
                fs.open(path, OpenMode::read);
                readersOnly = true;
            } catch (const FileError& probe) {
                if (probe.kind() != FileErrorKind::inUse) {
                    throw;
                }
            }
        }
        if (readersOnly) {
            // The inner handler has ended by now, so this passes on the first error, still of the
            // kind inUse.
            throw;
        }
        throw FileError(FileErrorKind::inUseByWriter, path, error.code());
    }
}

} // namespace

ArchiveFiles openArchiveFiles(FileSystem& fs, const ArchivePaths& paths, OpenMode mode) {
    ArchiveFiles files;
    files.data = openArchiveFile(fs, paths.data, mode);
    const Magic magic = readMagic(*files.data);
    // The data file's own bytes come before the presence of a .dir file: a version 2 archive with
    // a `.dir` beside it opens as version 2 and that file is left alone.
    if (magic == versionTwoMagic) {
        files.version = ArchiveVersion::v2;
        return files;
    }
    if (magic == versionThreeMagic) {
        throw ArchiveError("Archiv der Version 3 wird nicht unterstützt: " + shownPath(paths.data));
    }
    if (magic == packedMagic) {
        throw ArchiveError("Komprimierte oder verschlüsselte Archive (VERF) werden nicht unterstützt: " +
                           shownPath(paths.data));
    }
    if (!fs.exists(paths.directory)) {
        throw ArchiveError("Kein Archiv, das dieses Werkzeug versteht (weder Version 2 noch eine .dir-Datei "
                           "daneben): " +
                           shownPath(paths.data));
    }
    files.version = ArchiveVersion::v1;
    files.directory = openArchiveFile(fs, paths.directory, mode);
    return files;
}

DirectoryShape directoryShape(ArchiveFiles& files) {
    DirectoryShape shape;
    shape.dataLength = files.data->size();
    if (files.version == ArchiveVersion::v2) {
        if (shape.dataLength < versionTwoHeaderBytes) {
            throw ArchiveError("Archiv unlesbar: der Kopf ist abgeschnitten");
        }
        std::array<std::uint8_t, versionTwoHeaderBytes> header{};
        files.data->read(0, header);
        shape.count = readLittleEndian<std::uint32_t>(header, 4);
        // The count is held in 64 bits, so the product cannot overflow: 4,294,967,295 records of
        // 32 bytes stay just below 128 GiB.
        if (versionTwoHeaderBytes + shape.count * recordBytes > shape.dataLength) {
            throw ArchiveError("Archiv unlesbar: das Verzeichnis mit " + std::to_string(shape.count) +
                               " Einträgen reicht über das Dateiende hinaus");
        }
    } else {
        const std::uint64_t directoryLength = files.directory->size();
        // 96 bytes are three records, 100 bytes are refused, and an empty .dir file is a directory
        // without records.
        if (directoryLength % recordBytes != 0) {
            throw ArchiveError("Archiv unlesbar: die .dir-Datei ist " + std::to_string(directoryLength) +
                               " Bytes lang, kein Vielfaches von 32");
        }
        shape.count = directoryLength / recordBytes;
        // Record numbers are 32-bit throughout, as in version 2; 128 GiB of .dir is no archive.
        if (shape.count > std::numeric_limits<std::uint32_t>::max()) {
            throw ArchiveError("Archiv unlesbar: die .dir-Datei hat " + std::to_string(shape.count) +
                               " Einträge, mehr als ein Archiv haben kann");
        }
    }
    return shape;
}

DirectoryReader::DirectoryReader(ArchiveFiles& files, const DirectoryShape& shape)
    : files_(files)
    , count_(shape.count)
    , piece_(static_cast<std::size_t>(std::min<std::uint64_t>(shape.count, recordsPerRead) * recordBytes)) {}

// 5,000 records come as pieces of 2,048, 2,048 and 904, then an empty one that ends the loop in
// forEachRecord. The buffer is used again for each piece, so a span is good only until the next
// call.
std::span<const std::uint8_t> DirectoryReader::next() {
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(recordsPerRead, count_ - read_));
    const auto piece = std::span(piece_).first(count * recordBytes);
    files_.directoryFile().read(firstRecordAt(files_.version) + read_ * recordBytes, piece);
    read_ += count;
    return piece;
}

// `index` must be below the count from directoryShape; nothing here tests it.
Record readRecordAt(ArchiveFiles& files, std::size_t index) {
    std::array<std::uint8_t, recordBytes> raw{};
    files.directoryFile().read(firstRecordAt(files.version) + index * recordBytes, raw);
    return decodeRecord(files.version, raw);
}

DirectoryImage readDirectory(ArchiveFiles& files) {
    const DirectoryShape shape = directoryShape(files);
    DirectoryImage image;
    image.version = files.version;
    image.dataLength = shape.dataLength;
    // All the memory is asked for before the first record is read, so a directory too big for it
    // fails at once and with a message that names the size.
    try {
        image.records.reserve(static_cast<std::size_t>(shape.count));
    } catch (const std::bad_alloc&) {
        throw ArchiveError("Nicht genug Arbeitsspeicher für das Verzeichnis mit " +
                           std::to_string(shape.count) + " Einträgen (es bräuchte " +
                           megabytes(shape.count * sizeof(Record)) + "); -list und -check lesen es dennoch");
    }
    forEachRecord(files, shape, [&](std::size_t, const Record& record) { image.records.push_back(record); });
    return image;
}

// The buffer starts as zeros and only the part the file really has is read over them. A record
// that begins at or past the end of the file therefore gives nothing but zeros, and no error.
Bytes readRecordSectors(File& data, const Record& record) {
    Bytes bytes(static_cast<std::size_t>(record.size * sectorBytes));
    const std::uint64_t start = record.offset * sectorBytes;
    const std::uint64_t length = data.size();
    const std::uint64_t present = start < length ? std::min<std::uint64_t>(bytes.size(), length - start) : 0;
    data.read(start, std::span(bytes).first(static_cast<std::size_t>(present)));
    return bytes;
}

// 1 byte and 1,000,000 bytes both give 1 MB, 1,000,001 bytes give 2 MB, and 0 gives 0 MB.
std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t mega = 1000 * 1000;
    return std::to_string((bytes + mega - 1) / mega) + " MB";
}

} // namespace velmora::imgarchive
