#pragma once
// Byte buffers and little-endian field access, as the archive and journal formats store numbers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::imgarchive {

using Bytes = std::vector<std::uint8_t>;

// An allocator whose elements made without a value are left as they are, not zeroed.
template <typename T, typename Base = std::allocator<T>> class DefaultInitAllocator : public Base {
    using Traits = std::allocator_traits<Base>;

public:
    template <typename U> struct rebind {
        using other = DefaultInitAllocator<U, typename Traits::template rebind_alloc<U>>;
    };
    using Base::Base;
    template <typename U> void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        Traits::construct(static_cast<Base&>(*this), at, std::forward<Args>(args)...);
    }
};

// Bytes not zeroed when made, for what a file read fills at once: a file imported, a piece of directory.
// Reading megabytes into them costs the reading alone.
using ReadBuffer = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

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
