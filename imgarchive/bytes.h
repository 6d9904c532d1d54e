#pragma once
// Byte buffers and little-endian field access, as the archive and journal formats store numbers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velmora::imgarchive {

using Bytes = std::vector<std::uint8_t>;

// Bytes not zeroed when made, for what a file read fills at once: a file imported, a piece of directory.
// Reading megabytes into them costs the reading alone.
class ReadBuffer {
public:
    ReadBuffer() = default;
    explicit ReadBuffer(std::size_t size)
        : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size))
        , size_(size) {}

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t* begin() { return data(); }
    std::uint8_t* end() { return data() + size_; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + size_; }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;
};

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
