#pragma once
// The whole program over the real file layer and console, as both entry points run it.

#include <filesystem>
#include <vector>

namespace velmora::imgarchive {

int runProgram(const std::vector<std::filesystem::path>& arguments);

} // namespace velmora::imgarchive
