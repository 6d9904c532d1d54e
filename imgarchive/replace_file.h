#pragma once
// Replacing a file whole through the archive's file layer: the bytes go to a temporary file beside it
// (its name followed by platform::temporarySuffix), are flushed, and the temporary file is renamed onto
// it, so a file under its name is always whole. A run cut short may leave the temporary file only.

#include "imgarchive/file_system.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace velmora::imgarchive {

// Throws FileError when it fails; `file` is then as before and the temporary file is gone.
void replaceFile(FileSystem& fs, const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

} // namespace velmora::imgarchive
