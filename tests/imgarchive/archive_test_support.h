#pragma once
// What most archive tests share: a temporary folder, the real file layer, and the game's view of an
// archive to compare against.

#include "imgarchive/archive.h"
#include "imgarchive/report.h"
#include "tests/imgarchive/archive_builder.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora::imgarchive::testing {

// Each entry the game reads, by folded name, with the bytes of its sectors.
using GameView = std::map<std::string, Bytes>;

class ArchiveFixture : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name, const Bytes& content) const;
    GameView gameView(const std::filesystem::path& archive);
    // Directory records as a fresh open reads them.
    std::vector<Record> recordsOf(const std::filesystem::path& archive);

    TempFolder folder;
    std::unique_ptr<FileSystem> fs = makeNativeFileSystem();
};

// Keeps every line the program reports.
class RecordingReport final : public Report {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// `content` as the archive stores it: padded with zeros to whole sectors.
Bytes padded(const Bytes& content);

} // namespace velmora::imgarchive::testing
