// Makes the demo game folder's models\gta3.img with our archive library: a new, empty version 2
// archive into which every file named on the command line is imported and saved.
// usage: make_demo_archive <archive> <file>...

#include "imgarchive/archive.h"
#include "imgarchive/archive_error.h"
#include "imgarchive/record.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    using namespace velmora::imgarchive;
    if (argc < 3) {
        std::cerr << "usage: make_demo_archive <archive> <file>...\n";
        return 2;
    }
    try {
        const std::filesystem::path archivePath = argv[1];
        Bytes empty = encodeVersionTwoHeader(0);
        empty.resize(sectorBytes, 0);
        std::ofstream(archivePath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(empty.data()), static_cast<std::streamsize>(empty.size()));
        const std::unique_ptr<FileSystem> fs = makeNativeFileSystem();
        Archive archive = Archive::open(*fs, archivePath);
        for (int index = 2; index < argc; ++index)
            archive.import(argv[index]);
        archive.save();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make_demo_archive: " << error.what() << '\n';
        return 1;
    }
}
