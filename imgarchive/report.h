#pragma once
// Where the tool's messages go: the console, a log file, a test's list. Lines are UTF-8, without line end.

#include <string_view>

namespace velmora::imgarchive {

class Report {
public:
    virtual ~Report() = default;
    virtual void line(std::string_view text) = 0;
};

} // namespace velmora::imgarchive
