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

// A file layer that hands every call to another; a test overrides what it watches or changes.
class ForwardingFile : public File {
public:
    explicit ForwardingFile(std::unique_ptr<File> inner)
        : inner_(std::move(inner)) {}
    std::uint64_t size() override { return inner_->size(); }
    void read(std::uint64_t offset, std::span<std::uint8_t> into) override { inner_->read(offset, into); }
    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        inner_->write(offset, bytes);
    }
    void writePieces(std::uint64_t offset, std::span<const std::span<const std::uint8_t>> pieces) override {
        inner_->writePieces(offset, pieces);
    }
    void flush() override { inner_->flush(); }
    void truncate(std::uint64_t length) override { inner_->truncate(length); }

private:
    std::unique_ptr<File> inner_;
};

class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& inner)
        : inner_(inner) {}
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        return inner_.open(path, mode);
    }
    bool exists(const std::filesystem::path& path) override { return inner_.exists(path); }
    std::filesystem::path resolve(const std::filesystem::path& path) override { return inner_.resolve(path); }
    bool namesOtherThanAFile(const std::filesystem::path& path) override {
        return inner_.namesOtherThanAFile(path);
    }
    bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) override {
        return inner_.sameFile(first, second);
    }
    void flushFolderOf(const std::filesystem::path& path) override { inner_.flushFolderOf(path); }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        inner_.rename(from, to);
    }
    void remove(const std::filesystem::path& path) override { inner_.remove(path); }
    void removeWithoutFlush(const std::filesystem::path& path) override { inner_.removeWithoutFlush(path); }

private:
    FileSystem& inner_;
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
