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
    // Makes the key of `name` stand for `record`, whichever record it stood for before.
    void point(std::string_view name, std::size_t record);
    void reserve(std::size_t records);
    // Room for `names` more names of any length, so that adding or pointing them allocates nothing.
    void reserveMore(std::size_t names);
    std::size_t size() const { return entries_.size(); }
    // Slots looked at by every find, add and point so far: what a test counts to tell linear from
    // quadratic work, never timing it.
    std::uint64_t probes() const { return probes_; }

private:
    struct Entry {
        std::uint32_t at; // where its folded key starts in keys_
        std::uint32_t record;
        std::uint8_t length;
    };
    static constexpr std::uint64_t empty = 0;

    // The slot holding `key`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view key, std::uint32_t hash) const;
    bool holds(std::uint64_t slot, std::string_view key, std::uint32_t hash) const;
    void growTo(std::size_t slots);
    static std::uint64_t slotFor(std::uint32_t hash, std::size_t entry) {
        return std::uint64_t{hash} << 32 | static_cast<std::uint32_t>(entry + 1);
    }
    static std::size_t entryIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot) - 1; }
    static std::uint32_t hashIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }

    std::string keys_;
    std::vector<Entry> entries_;
    // The key's hash and its entry number + 1, or `empty`: a probe compares hashes without leaving the
    // table. The size is a power of two, at most half full.
    std::vector<std::uint64_t> slots_;
    mutable std::uint64_t probes_ = 0;
};

} // namespace velmora::imgarchive
