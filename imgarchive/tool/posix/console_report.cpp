// POSIX terminals take UTF-8 as it is.

#include "imgarchive/tool/console.h"

#include <iostream>

namespace velmora::imgarchive {
namespace {

class StandardOutputReport final : public Report {
public:
    void line(std::string_view text) override { std::cout << text << '\n' << std::flush; }
};

} // namespace

std::unique_ptr<Report> makeConsoleReport() {
    return std::make_unique<StandardOutputReport>();
}

} // namespace velmora::imgarchive
