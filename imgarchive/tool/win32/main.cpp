// Windows passes the arguments as UTF-16, so paths outside the ANSI code page arrive intact.

#include "imgarchive/tool/command_line.h"
#include "imgarchive/tool/console.h"

#include <exception>
#include <iostream>

int wmain(int argc, wchar_t** argv) {
    using namespace velmora::imgarchive;
    try {
        const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
        const auto fs = makeNativeFileSystem();
        const auto console = makeConsoleReport();
        return runCommandLine(arguments, *fs, *console);
    } catch (const std::exception& error) {
        std::cerr << "Interner Fehler: " << error.what() << '\n';
        return exitFailure;
    }
}
