#pragma once
// The archive tool as the installation and the undo see it: gta3.img as its entries by name, changed by a
// script's lines the way SparkCS changes it. An import stores the file in whole sectors, an export writes
// the entry as stored (an empty file where there is none), a delete removes it.

#include "platform/fake/fake_file_system.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// `bytes` padded with zeros to whole sectors, as the archive holds an entry.
inline std::string InSectors(std::string bytes) {
    bytes.resize((bytes.size() + 2047) / 2048 * 2048, '\0');
    return bytes;
}

class FakeArchiveTool {
public:
    std::map<std::string, std::string> entries;

    void run(platform::FakeFileSystem& fs, std::string_view script) {
        while (!script.empty()) {
            const std::size_t end = script.find('\n');
            std::string_view line = script.substr(0, end);
            script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            const std::vector<std::string> quoted = quotedOf(line);
            if (line.starts_with("-import ") && quoted.size() == 1) {
                const std::string name = quoted[0].substr(quoted[0].find_last_of('\\') + 1);
                entries[name] = InSectors(fs.content(quoted[0]).value_or(""));
            } else if (line.starts_with("-export ") && quoted.size() == 2) {
                const auto entry = entries.find(quoted[0]);
                fs.writeFile(quoted[1], entry == entries.end() ? std::string() : entry->second);
            } else if (line.starts_with("-delete ") && quoted.size() == 1) {
                entries.erase(quoted[0]);
            }
        }
    }

private:
    static std::vector<std::string> quotedOf(std::string_view line) {
        std::vector<std::string> quoted;
        for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
            const std::size_t close = line.find('"', open + 1);
            if (close == std::string_view::npos)
                break;
            quoted.emplace_back(line.substr(open + 1, close - open - 1));
            open = line.find('"', close + 1);
        }
        return quoted;
    }
};

} // namespace velmora::testing
