#pragma once
// The stand-in of a full-size gta3.img for the benchmarks: stock entries of 1 to 67 sectors under made-up
// names, among them the stock names the mod replaces, built the same on every run.

#include "imgarchive/compact_writer.h"
#include "imgarchive/file_system.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::bench {

// A cheap deterministic sequence, so every run builds the same files.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed)
        : state_(seed) {}
    std::uint32_t next(std::uint32_t below) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>((state_ >> 33) % below);
    }

private:
    std::uint64_t state_;
};

// The stock names the mod's models and textures replace; everything else gets a made-up name.
inline const std::vector<std::string> replacedNames{
    "androm.dff",  "androm.txd",   "at400.dff",    "at400.txd",   "bandito.dff",
    "bandito.txd", "cargobob.dff", "cargobob.txd", "des_n.txd",   "des_ne.txd",
    "radar05.txd", "radar06.txd",  "radar17.txd",  "radar18.txd", "radar29.txd"};

// Stock entries of 1 to 67 sectors, 34 on average: 15,000 of them make about 1 GB.
inline void buildArchive(imgarchive::FileSystem& files, const std::filesystem::path& img,
                         std::size_t entries) {
    Sequence sequence(2026);
    std::vector<std::string> names;
    std::vector<std::uint32_t> sectors;
    const std::size_t spacing = entries / replacedNames.size();
    for (std::size_t i = 0; i < entries; ++i) {
        char name[32]; // room for any size_t; the names made here have 10 characters
        std::snprintf(name, sizeof name, "m%05zu.%s", i, i % 3 == 0 ? "txd" : "dff");
        const std::size_t replaced = i / spacing;
        names.push_back(
            i % spacing == spacing / 2 && replaced < replacedNames.size() ? replacedNames[replaced] : name);
        sectors.push_back(1 + sequence.next(67));
    }
    const auto data = files.open(img, imgarchive::OpenMode::create);
    imgarchive::writeCompactArchive(
        imgarchive::ArchiveVersion::v2, names,
        [&](std::size_t i) {
            return imgarchive::Bytes(static_cast<std::size_t>(sectors[i] * imgarchive::sectorBytes),
                                     static_cast<std::uint8_t>(i));
        },
        *data, nullptr);
}

} // namespace velmora::bench
