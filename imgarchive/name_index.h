#pragma once
// The records the game reads, found by the key it knows them by (the stem and the first three characters
// of the extension, without letter case): the record an import replaces, and the first of two records
// the game takes for one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::imgarchive {

// Built for every open and every save of an archive of some 16,000 records, and for -check of archives
// of any size, so it is flat and small: the folded keys lie back to back in one buffer and an
// open-addressing table points at them, about 30 bytes a name in all.
class NameIndex {
public:
    // The record whose key is the key of `name`.
    std::optional<std::size_t> find(std::string_view name) const;
    // Adds `name` unless a name of its key is there already; returns the record that has it then. Added
    // in directory order, the first record of a key counts, as it does for the game.
    std::optional<std::size_t> add(std::string_view name, std::size_t record);
    void reserve(std::size_t records);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint32_t hash;
        std::uint32_t at; // where its folded key starts in keys_
        std::uint32_t record;
        std::uint8_t length;
    };
    static constexpr std::uint32_t empty = 0;

    // The slot holding `key`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view key, std::uint32_t hash) const;
    bool holds(const Entry& entry, std::string_view key, std::uint32_t hash) const;
    void growTo(std::size_t slots);

    std::string keys_;
    std::vector<Entry> entries_;
    // Entry number + 1, or `empty`; the size is a power of two, at most half full.
    std::vector<std::uint32_t> slots_;
};

} // namespace velmora::imgarchive
