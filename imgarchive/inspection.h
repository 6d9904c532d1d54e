#pragma once
// Reading an archive without changing it: its directory, and the rules it breaks.

#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// Recovers an interrupted save first (which needs write access only then), then reads the directory.
// Records past the end of the file are read too, so that the check can report them.
DirectoryImage inspectArchive(FileSystem& fs, const std::filesystem::path& path);

} // namespace velmora::imgarchive
