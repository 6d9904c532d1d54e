#pragma once
// The records the game reads, found by name without letter case: the one an import replaces, and the
// first of two records of the same name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::imgarchive {

// Built for every open and every save of an archive of some 16,000 records, so it is flat: the folded
// names lie back to back in one buffer and an open-addressing table points at them, instead of a node
// and a string per record.
class NameIndex {
public:
    std::optional<std::size_t> find(std::string_view name) const;
    // Adds `name` unless it is there already; returns the record that has it then. Added in directory
    // order, the first record of a name counts, as it does for the game.
    std::optional<std::size_t> add(std::string_view name, std::size_t record);
    void reserve(std::size_t records);

private:
    struct Entry {
        std::uint32_t hash;
        std::uint32_t at; // where its folded name starts in names_
        std::uint32_t length;
        std::size_t record;
    };
    static constexpr std::uint32_t empty = 0;

    // The slot holding `name`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name, std::uint32_t hash) const;
    bool holds(const Entry& entry, std::string_view name, std::uint32_t hash) const;
    void growTo(std::size_t slots);

    std::string names_;
    std::vector<Entry> entries_;
    // Entry number + 1, or `empty`; the size is a power of two, at most half full.
    std::vector<std::uint32_t> slots_;
};

} // namespace velmora::imgarchive
