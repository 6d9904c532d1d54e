#pragma once
// Byte buffers and little-endian field access, as the archive and journal formats store numbers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::imgarchive {

using Bytes = std::vector<std::uint8_t>;

template <typename Unsigned> Unsigned readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[at + i]) << (8 * i));
    }
    return value;
}

template <typename Unsigned>
void writeLittleEndian(std::span<std::uint8_t> bytes, std::size_t at, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

template <typename Unsigned> void appendLittleEndian(Bytes& bytes, Unsigned value) {
    bytes.resize(bytes.size() + sizeof(Unsigned));
    writeLittleEndian(std::span(bytes), bytes.size() - sizeof(Unsigned), value);
}

} // namespace velmora::imgarchive
