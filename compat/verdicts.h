#pragma once
// The verdict of each judged row, by fixed rules. Rows without a rule (the user name and the graphics
// card) never get a verdict: their cells keep what they showed before.

#include "compat/check_rows.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::compat {

// What the rules look at; the texts are compared whole, letter case included.
struct JudgedFacts {
    std::string windowsText;
    std::string languageText;
    std::uint64_t memoryMegabytes = 0;
    std::string colorDepthText;
    int screenWidth = 0;
    std::int32_t wholeMhz = 0;
};

struct Verdict {
    CheckRow row;
    std::string_view text;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// One verdict per judged row, in the order they are written: rows 0, 1, 3, 4, 5, 6, 9, 8.
std::vector<Verdict> judge(const JudgedFacts& facts);

} // namespace velmora::compat
