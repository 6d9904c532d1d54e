#pragma once
// Hand-made archives and files for the tests, in a temporary folder that is removed afterwards.

#include "imgarchive/bytes.h"
#include "imgarchive/record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::imgarchive::testing {

// A fresh, empty folder of its own; removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Bytes that differ from file to file, so a test sees when it gets another entry's data.
Bytes patterned(std::size_t length, unsigned seed);
// The contents a built archive stores for `name`: one patterned sector after another.
Bytes storedContent(const std::string& name, std::uint32_t sectors);

// Records laid out one after another from `firstSector`, each the given number of sectors.
std::vector<Record> chainOf(const std::vector<std::pair<std::string, std::uint32_t>>& entries,
                            std::uint32_t firstSector);

// Records laid out after a version 2 directory that holds exactly them.
std::vector<Record> versionTwoChain(const std::vector<std::pair<std::string, std::uint32_t>>& entries);

using Layout = std::vector<std::pair<std::string, std::uint32_t>>;

// `stem`, the number, `extension`: "e7.dff".
std::string numberedName(const std::string& stem, std::size_t number, const std::string& extension);
// 63 entries of one to three sectors: their records fill the first sector (8 + 63 · 32 = 2024 bytes) and
// their data starts right after it, so any added record pushes the directory into the data.
Layout fullFirstSector();

// Writes the records as given, whatever rules they break, and fills each record's sectors with its
// storedContent. The data file is as long as the furthest record (at least the version 2 directory).
void writeVersionTwo(const std::filesystem::path& img, const std::vector<Record>& records);
void writeVersionOne(const std::filesystem::path& img, const std::vector<Record>& records);

void writeBytes(const std::filesystem::path& path, const Bytes& bytes);
// `utf8` (ASCII and Latin-1 letters) as UTF-16 after its byte-order mark, as Windows editors save it.
Bytes utf16WithMark(std::string_view utf8, bool bigEndian);
Bytes readBytes(const std::filesystem::path& path);

} // namespace velmora::imgarchive::testing
