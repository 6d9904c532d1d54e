#include "imgarchive/directory_image.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <array>

namespace velmora::imgarchive {
namespace {

using Magic = std::array<std::uint8_t, 4>;
constexpr Magic versionTwoMagic{'V', 'E', 'R', '2'};
constexpr Magic versionThreeMagic{0x52, 0x2A, 0x4E, 0xA9};
constexpr Magic packedMagic{'V', 'E', 'R', 'F'};

Magic readMagic(File& file) {
    Magic magic{};
    if (file.size() >= magic.size()) {
        file.read(0, magic);
    }
    return magic;
}

} // namespace

ArchivePaths ArchivePaths::of(const std::filesystem::path& given) {
    const bool directoryGiven = sameName(displayText(given.extension()), ".dir");
    ArchivePaths paths;
    paths.data = directoryGiven ? std::filesystem::path(given).replace_extension(".img") : given;
    paths.directory = std::filesystem::path(paths.data).replace_extension(".dir");
    return paths;
}

std::filesystem::path ArchivePaths::journal() const {
    return std::filesystem::path(data) += ".journal";
}

std::filesystem::path ArchivePaths::replacement(const std::filesystem::path& file) const {
    return std::filesystem::path(file) += ".neu";
}

ArchiveFiles openArchiveFiles(FileSystem& fs, const ArchivePaths& paths, OpenMode mode) {
    ArchiveFiles files;
    files.data = fs.open(paths.data, mode);
    const Magic magic = readMagic(*files.data);
    if (magic == versionTwoMagic) {
        files.version = ArchiveVersion::v2;
        return files;
    }
    if (magic == versionThreeMagic) {
        throw ArchiveError("Archiv der Version 3 wird nicht unterstützt: " + displayText(paths.data));
    }
    if (magic == packedMagic) {
        throw ArchiveError("Komprimierte oder verschlüsselte Archive (VERF) werden nicht unterstützt: " +
                           displayText(paths.data));
    }
    if (!fs.exists(paths.directory)) {
        throw ArchiveError("Kein Archiv, das dieses Werkzeug versteht (weder Version 2 noch eine .dir-Datei "
                           "daneben): " +
                           displayText(paths.data));
    }
    files.version = ArchiveVersion::v1;
    files.directory = fs.open(paths.directory, mode);
    return files;
}

DirectoryImage readDirectory(ArchiveFiles& files) {
    DirectoryImage image;
    image.version = files.version;
    image.dataLength = files.data->size();
    std::uint64_t count = 0;
    if (files.version == ArchiveVersion::v2) {
        if (image.dataLength < versionTwoHeaderBytes) {
            throw ArchiveError("Archiv unlesbar: der Kopf ist abgeschnitten");
        }
        std::array<std::uint8_t, versionTwoHeaderBytes> header{};
        files.data->read(0, header);
        count = readLittleEndian<std::uint32_t>(header, 4);
        if (versionTwoHeaderBytes + count * recordBytes > image.dataLength) {
            throw ArchiveError("Archiv unlesbar: das Verzeichnis mit " + std::to_string(count) +
                               " Einträgen reicht über das Dateiende hinaus");
        }
    } else {
        const std::uint64_t directoryLength = files.directory->size();
        if (directoryLength % recordBytes != 0) {
            throw ArchiveError("Archiv unlesbar: die .dir-Datei ist " + std::to_string(directoryLength) +
                               " Bytes lang, kein Vielfaches von 32");
        }
        count = directoryLength / recordBytes;
    }
    Bytes raw(static_cast<std::size_t>(count * recordBytes));
    files.directoryFile().read(firstRecordAt(files.version), raw);
    image.records.reserve(static_cast<std::size_t>(count));
    for (std::size_t at = 0; at < raw.size(); at += recordBytes) {
        image.records.push_back(decodeRecord(files.version, std::span(raw).subspan(at, recordBytes)));
    }
    return image;
}

Bytes readRecordSectors(File& data, const Record& record) {
    Bytes bytes(static_cast<std::size_t>(record.size * sectorBytes));
    const std::uint64_t start = record.offset * sectorBytes;
    const std::uint64_t length = data.size();
    const std::uint64_t present = start < length ? std::min<std::uint64_t>(bytes.size(), length - start) : 0;
    data.read(start, std::span(bytes).first(static_cast<std::size_t>(present)));
    return bytes;
}

} // namespace velmora::imgarchive
