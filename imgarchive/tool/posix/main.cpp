/*
 * Passes the arguments after the program name on as paths.
 */
#include "imgarchive/tool/program.h"

int main(int argc, char** argv) {
    return velmora::imgarchive::runProgram(std::vector<std::filesystem::path>(argv + 1, argv + argc));
}
