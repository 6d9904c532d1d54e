// Writes the application folder it finds into the file its argument names, so that a test can start it
// from folders of its choosing.

#include "platform/win32/win32_application_folder.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::cerr << "usage: application_folder_probe <result file>\n";
        return 2;
    }
    try {
        std::ofstream result(std::filesystem::path(argv[1]), std::ios::binary);
        result << velmora::platform::Win32ApplicationFolder().path();
        return result ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
