#include "imgarchive/replace_file.h"

#include "imgarchive/archive_error.h"

#include "platform/file_system.h"

namespace velmora::imgarchive {

void replaceFile(FileSystem& fs, const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temporary = std::filesystem::path(file) += platform::temporarySuffix;
    try {
        {
            const auto out = fs.open(temporary, OpenMode::create);
            if (!bytes.empty()) {
                out->write(0, bytes);
            }
            out->flush();
        }
        fs.rename(temporary, file);
    } catch (...) {
        // A temporary file is never whole; one left by a crash the installer's next run removes.
        try {
            if (fs.exists(temporary)) {
                fs.remove(temporary);
            }
        } catch (const FileError&) {
            // The first failure is the one to report.
        }
        throw;
    }
}

} // namespace velmora::imgarchive
