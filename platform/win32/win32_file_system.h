#pragma once
// The real file system through the Windows API.

#include "platform/file_system.h"

namespace velmora::platform {

class Win32FileSystem final : public FileSystem {
public:
    std::vector<FoundEntry> list(std::string_view pattern) override;
    FileOutcome copyFileWatched(std::string_view from, std::string_view to, const CopyWatch& watch) override;
    bool fileExists(std::string_view path) override;
    bool folderExists(std::string_view path) override;
    FileOutcome createFolder(std::string_view path) override;
    FileOutcome writeFile(std::string_view path, std::string_view bytes) override;
    FileOutcome writeInPlace(std::string_view path, std::uint64_t offset, std::string_view bytes) override;
    std::optional<std::string> readFile(std::string_view path) override;
    std::optional<std::string> readPart(std::string_view path, std::uint64_t offset,
                                        std::size_t count) override;
    bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) override;
    FileOutcome removeFile(std::string_view path) override;
    FileOutcome removeFolder(std::string_view path) override;
    FileOutcome checkWritable(std::string_view path) override;
    std::optional<std::uint64_t> fileSize(std::string_view path) override;
    std::optional<std::uint64_t> freeSpace(std::string_view folder) override;
};

} // namespace velmora::platform
