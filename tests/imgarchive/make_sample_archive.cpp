// Makes, in the folder given, a version 2 archive of three entries, a file to import and a script in the
// installer's format, for the tests that run the real SparkCS program. Paths in the script are relative
// to the folder the tests run in, so they mean the same under Wine.

#include "tests/imgarchive/archive_builder.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace velmora::imgarchive::testing;
    if (argc != 2) {
        std::cerr << "usage: make_sample_archive <folder>\n";
        return 2;
    }
    try {
        const std::string folder = argv[1];
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeVersionTwo(folder + "/gta3.img",
                        versionTwoChain({{"androm.dff", 2}, {"at400.txd", 1}, {"radar05.txd", 1}}));
        writeBytes(folder + "/androm.dff", patterned(5000, 1));
        writeBytes(folder + "/bandito.dff", patterned(3000, 2));
        const std::string script = "-open \"" + folder + "/gta3.img\"\r\n-import \"" + folder +
                                   "/androm.dff\"\r\n-import \"" + folder +
                                   "/bandito.dff\"\r\n-save\r\n-close\r\n";
        writeBytes(folder + "/script.txt", velmora::imgarchive::Bytes(script.begin(), script.end()));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
