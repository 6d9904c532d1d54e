#pragma once
// What the space estimates count in: an archive entry's whole sectors, and the margin every estimate of
// a drive's free space keeps.

#include <cstdint>

namespace velmora::install {

inline constexpr std::uint64_t archiveSector = 2048;
// What `bytes` take in the archive: whole sectors.
constexpr std::uint64_t inSectors(std::uint64_t bytes) {
    return (bytes + archiveSector - 1) / archiveSector * archiveSector;
}
// Room for what the estimate leaves out: the archive's directory growing over entries that must move,
// its journal, the tool's log, and the file system's own bookkeeping.
inline constexpr std::uint64_t spaceMarginBytes = 16u << 20;

} // namespace velmora::install
