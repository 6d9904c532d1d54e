#include "platform/collect_files.h"

#include "platform/file_system.h"

namespace velmora::platform {

void CollectFiles(platform::FileSystem& fs, std::string_view folder, std::string_view mask, bool recurse,
                  std::vector<std::string>& foundFiles) {
    std::string prefix(folder);
    if (prefix.empty() || prefix.back() != '\\')
        prefix += '\\';
    if (recurse) {
        for (const platform::FoundEntry& entry : fs.list(prefix + "*.*")) {
            if (entry.isDirectory() && !entry.isReparsePoint() && entry.name != "." && entry.name != "..")
                CollectFiles(fs, prefix + entry.name, mask, recurse, foundFiles);
        }
    }
    for (const platform::FoundEntry& entry : fs.list(prefix + std::string(mask))) {
        if (!entry.isDirectory())
            foundFiles.push_back(prefix + entry.name);
    }
}

} // namespace velmora::platform
