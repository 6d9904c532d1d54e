/*
 * Maps folded name keys to record numbers through an open-addressing table with linear probing. A
 * lookup folds and hashes the name once, then walks the slots until it meets the key or an empty
 * slot, and adding writes into the slot where that walk ended. Nothing is ever erased, so the
 * first empty slot proves a key absent. The walk ends only because add and the reserving methods
 * keep at least half the slots empty.
 */
#include "imgarchive/name_index.h"

#include "imgarchive/entry_name.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace velmora::imgarchive {
namespace {

// ASCII capitals of eight bytes at once made small letters; every other byte stays.
constexpr std::uint64_t foldedWord(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    // Without their top bits, the bytes cannot carry into each other in the sums below: the
    // largest is 127 + 63 = 190.
    const std::uint64_t low = word & (0x7F * ones);
    const std::uint64_t atLeastA = low + (0x80 - 'A') * ones;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * ones;
    const std::uint64_t capitals = atLeastA & ~pastZ & ~word & (0x80 * ones);
    // The mark 0x80 moved right by two is 0x20, the bit between a capital and its small letter:
    // 0x41 becomes 0x61.
    return word | (capitals >> 2);
}
static_assert(foldedWord(0x5A41'7A61'405B'2E31u) == 0x7A61'7A61'405B'2E31u);

// A key folded once into a buffer of its own, eight letters a step, so that hashing and comparing it
// touch each letter once. Keys of records have at most 23 letters; longer ones count by their first 32.
class FoldedKey {
public:
    explicit FoldedKey(std::string_view name) {
        const std::string_view key = gameKey(name);
        length_ = std::min(key.size(), letters_.size());
        // Each word mixed through a multiplication, then MurmurHash3's finaliser, so that names that
        // differ in one digit land far apart in the table.
        std::uint64_t hash = length_;
        for (std::size_t at = 0; at < length_; at += 8) {
            std::uint64_t word = 0;
            // A last step of fewer than eight letters leaves zeros in the rest of the word, so the
            // hash depends on the key's letters alone.
            std::memcpy(&word, key.data() + at, std::min<std::size_t>(8, length_ - at));
            word = foldedWord(word);
            std::memcpy(letters_.data() + at, &word, sizeof word);
            hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
            hash ^= hash >> 32;
        }
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdu;
        hash ^= hash >> 33;
        hash *= 0xc4ceb9fe1a85ec53u;
        hash ^= hash >> 33;
        hash_ = static_cast<std::uint32_t>(hash);
    }
    std::string_view view() const { return {letters_.data(), length_}; }
    std::uint32_t hash() const { return hash_; }

private:
    std::array<char, 32> letters_;
    std::size_t length_ = 0;
    std::uint32_t hash_ = 0;
};

} // namespace

bool NameIndex::holds(std::uint64_t slot, std::string_view key, std::uint32_t hash) const {
    if (hashIn(slot) != hash) {
        return false;
    }
    // Different keys can share a 32-bit hash, so equal hashes still need the letters compared.
    const Entry& entry = entries_[entryIn(slot)];
    return entry.length == key.size() && std::memcmp(keys_.data() + entry.at, key.data(), key.size()) == 0;
}

std::size_t NameIndex::slotOf(std::string_view key, std::uint32_t hash) const {
    // Needs a table that is not empty: find returns early without one, and add grows it first.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        ++probes_;
        if (slots_[slot] == empty || holds(slots_[slot], key, hash)) {
            return slot;
        }
    }
}

void NameIndex::growTo(std::size_t slots) {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(std::bit_ceil(slots), empty);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry == empty) {
            continue;
        }
        // The stored hash gives the new place without reading the keys, and as they all differ,
        // the first empty slot will do.
        std::size_t slot = hashIn(entry) & mask;
        while (slots_[slot] != empty) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = entry;
    }
}

void NameIndex::reserve(std::size_t records) {
    entries_.reserve(records);
    keys_.reserve(records * 12); // stock names are about a dozen letters
    if (slots_.size() < 2 * records) {
        growTo(2 * records);
    }
}

void NameIndex::reserveMore(std::size_t names) {
    entries_.reserve(entries_.size() + names);
    // 32 letters is the longest a folded key can be.
    keys_.reserve(keys_.size() + names * 32);
    if (slots_.size() < 2 * (entries_.size() + names)) {
        growTo(std::max<std::size_t>(16, 2 * (entries_.size() + names)));
    }
}

std::optional<std::size_t> NameIndex::find(std::string_view name) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const FoldedKey key(name);
    const std::uint64_t slot = slots_[slotOf(key.view(), key.hash())];
    return slot == empty ? std::nullopt : std::optional<std::size_t>(entries_[entryIn(slot)].record);
}

std::optional<std::size_t> NameIndex::add(std::string_view name, std::size_t record) {
    constexpr auto most = std::numeric_limits<std::uint32_t>::max() / 2;
    if (record > most || entries_.size() >= most || keys_.size() > most) {
        throw std::length_error("name index full");
    }
    // Grows before the slot is looked up, since growing moves the slots. With 8 names in 16 slots,
    // a ninth gives 18 > 16 and the table doubles to 32.
    if (2 * (entries_.size() + 1) > slots_.size()) {
        growTo(std::max<std::size_t>(16, 2 * slots_.size()));
    }
    const FoldedKey key(name);
    const std::size_t slot = slotOf(key.view(), key.hash());
    if (slots_[slot] != empty) {
        return entries_[entryIn(slots_[slot])].record;
    }
    // The key's start is the buffer's length before its letters are appended.
    entries_.push_back({static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(record),
                        static_cast<std::uint8_t>(key.view().size())});
    keys_.append(key.view());
    slots_[slot] = slotFor(key.hash(), entries_.size() - 1);
    return std::nullopt;
}

void NameIndex::point(std::string_view name, std::size_t record) {
    // A new key already got this record from add, which also checked its range; only a key held
    // before needs the second lookup.
    if (add(name, record)) {
        const FoldedKey key(name);
        entries_[entryIn(slots_[slotOf(key.view(), key.hash())])].record = static_cast<std::uint32_t>(record);
    }
}

} // namespace velmora::imgarchive
