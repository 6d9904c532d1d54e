/*
 * Compares both the file name and the whole text of each executable field in one process snapshot
 * with the wanted name, so a field may hold a full path or a bare name.
 */
#include "install/process_running.h"

#include "platform/processes.h"

#include <algorithm>

namespace velmora::install {

namespace {

bool equalUpperCased(std::string_view a, std::string_view b) {
    // Folds just a to z, whatever the locale; other bytes, such as those of an umlaut, must match
    // exactly.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return upper(x) == upper(y); });
}

std::string_view fileNamePart(std::string_view field) {
    const std::size_t separator = field.find_last_of("\\:");
    return separator == std::string_view::npos ? field : field.substr(separator + 1);
}

} // namespace

bool ProcessRunning(platform::Processes& processes, std::string_view exeName) {
    const platform::ProcessSnapshot snapshot = processes.snapshot();
    bool found = false;
    for (const std::string& field : snapshot.executables) {
        if (equalUpperCased(fileNamePart(field), exeName) || equalUpperCased(field, exeName))
            found = true;
    }
    return snapshot.ok && found;
}

} // namespace velmora::install
