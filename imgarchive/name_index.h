#pragma once
// The records the game reads, found by name without letter case: the one an import replaces, and the
// first of two records of the same name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora::imgarchive {

class NameIndex {
public:
    std::optional<std::size_t> find(std::string_view name) const;
    // Adds `name` unless it is there already; returns the record that has it then. Added in directory
    // order, the first record of a name counts, as it does for the game.
    std::optional<std::size_t> add(std::string_view name, std::size_t record);
    void reserve(std::size_t records) { records_.reserve(records); }

private:
    // Letter case folded while hashing and comparing, so no folded copy of a name is made.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> records_;
};

} // namespace velmora::imgarchive
