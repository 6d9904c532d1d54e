// Windows passes the arguments as UTF-16, so paths outside the ANSI code page arrive intact.

#include "imgarchive/tool/program.h"

int wmain(int argc, wchar_t** argv) {
    return velmora::imgarchive::runProgram(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
