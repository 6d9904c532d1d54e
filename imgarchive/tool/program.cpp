/*
 * Creates the native file layer and the console, runs the command line over them, and turns a
 * standard exception that escapes it into a message on stderr and exitFailure.
 */
#include "imgarchive/tool/program.h"

#include "imgarchive/tool/command_line.h"
#include "imgarchive/tool/console.h"

#include <exception>
#include <iostream>

namespace velmora::imgarchive {

int runProgram(const std::vector<std::filesystem::path>& arguments) {
    try {
        const auto fs = makeNativeFileSystem();
        const auto console = makeConsoleReport();
        return runCommandLine(arguments, *fs, *console);
    } catch (const std::exception& error) {
        std::cerr << "Interner Fehler: " << error.what() << '\n';
        return exitFailure;
    }
}

} // namespace velmora::imgarchive
