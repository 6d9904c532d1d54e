#include "imgarchive/name_index.h"

#include "imgarchive/entry_name.h"

namespace velmora::imgarchive {

std::optional<std::size_t> NameIndex::find(std::string_view name) const {
    const auto found = records_.find(name);
    return found == records_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::size_t> NameIndex::add(std::string_view name, std::size_t record) {
    const auto [at, added] = records_.try_emplace(std::string(name), record);
    return added ? std::nullopt : std::optional(at->second);
}

std::size_t NameIndex::FoldedHash::operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(foldedChar(c))) * 1099511628211u;
    }
    return hash;
}

bool NameIndex::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    return sameName(a, b);
}

} // namespace velmora::imgarchive
