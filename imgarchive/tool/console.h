#pragma once
// The console the program prints to; each platform knows how to show UTF-8 there.

#include "imgarchive/report.h"

#include <memory>

namespace velmora::imgarchive {

std::unique_ptr<Report> makeConsoleReport();

} // namespace velmora::imgarchive
