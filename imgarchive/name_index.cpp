#include "imgarchive/name_index.h"

#include "imgarchive/entry_name.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace velmora::imgarchive {
namespace {

// FNV-1a over the folded letters.
std::uint32_t foldedHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash = (hash ^ static_cast<unsigned char>(foldedChar(c))) * 16777619u;
    }
    return hash;
}

} // namespace

bool NameIndex::holds(const Entry& entry, std::string_view key, std::uint32_t hash) const {
    if (entry.hash != hash || entry.length != key.size()) {
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (keys_[entry.at + i] != foldedChar(key[i])) {
            return false;
        }
    }
    return true;
}

std::size_t NameIndex::slotOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        countNameComparison();
        if (slots_[slot] == empty || holds(entries_[slots_[slot] - 1], key, hash)) {
            return slot;
        }
    }
}

void NameIndex::growTo(std::size_t slots) {
    slots_.assign(std::bit_ceil(slots), empty);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t slot = entries_[i].hash & mask;
        while (slots_[slot] != empty) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

void NameIndex::reserve(std::size_t records) {
    entries_.reserve(records);
    keys_.reserve(records * 12); // stock names are about a dozen letters
    if (slots_.size() < 2 * records) {
        growTo(2 * records);
    }
}

std::optional<std::size_t> NameIndex::find(std::string_view name) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const std::string_view key = gameKey(name);
    const std::uint32_t slot = slots_[slotOf(key, foldedHash(key))];
    return slot == empty ? std::nullopt : std::optional<std::size_t>(entries_[slot - 1].record);
}

std::optional<std::size_t> NameIndex::add(std::string_view name, std::size_t record) {
    constexpr auto most = std::numeric_limits<std::uint32_t>::max() / 2;
    if (record > most || entries_.size() >= most || keys_.size() > most) {
        throw std::length_error("name index full");
    }
    if (2 * (entries_.size() + 1) > slots_.size()) {
        growTo(std::max<std::size_t>(16, 2 * slots_.size()));
    }
    const std::string_view key = gameKey(name);
    const std::uint32_t hash = foldedHash(key);
    const std::size_t slot = slotOf(key, hash);
    if (slots_[slot] != empty) {
        return entries_[slots_[slot] - 1].record;
    }
    entries_.push_back({hash, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(record),
                        static_cast<std::uint8_t>(key.size())});
    for (const char c : key) {
        keys_ += foldedChar(c);
    }
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
    return std::nullopt;
}

} // namespace velmora::imgarchive
