// What reading a directory costs in memory, counted through the program's own operator new (this test
// program replaces it), and what happens when memory runs out: a clear message, never std::bad_alloc.
// The archives are sparse files that declare millions of records of zeros, as the ones that once exhausted
// the memory were.

#include "imgarchive/archive_error.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Every block carries its size in front, so the count knows what a delete gives back.
struct alignas(16) BlockHeader {
    std::size_t size;
};
static_assert(sizeof(BlockHeader) == 16);

std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};
std::atomic<std::size_t> heapLimit{std::numeric_limits<std::size_t>::max()};

void* allocate(std::size_t size) {
    if (size > heapLimit.load() - std::min(heapLimit.load(), heapInUse.load())) {
        throw std::bad_alloc();
    }
    auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    block->size = size;
    const std::size_t now = heapInUse += size;
    for (std::size_t peak = heapPeak.load(); now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block + 1;
}

void release(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    auto* block = static_cast<BlockHeader*>(pointer) - 1;
    heapInUse -= block->size;
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete[](void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    release(pointer);
}

namespace velmora::imgarchive::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The heap's growth over what was in use when it was made; optionally a ceiling on it.
class HeapWatch {
public:
    explicit HeapWatch(std::size_t ceiling = std::numeric_limits<std::size_t>::max())
        : base_(heapInUse.load()) {
        heapPeak = base_;
        if (ceiling != std::numeric_limits<std::size_t>::max()) {
            heapLimit = base_ + ceiling;
        }
    }
    ~HeapWatch() { heapLimit = std::numeric_limits<std::size_t>::max(); }
    std::size_t peakGrowth() const { return heapPeak.load() - base_; }

private:
    std::size_t base_;
};

class CountingReport final : public Report {
public:
    void line(std::string_view text) override {
        ++lines;
        if (lines < 4 || text.starts_with("Fehler") || text.starts_with("In Ordnung") ||
            text.find("Einträge") != std::string_view::npos) {
            kept.emplace_back(text);
        }
    }
    std::size_t lines = 0;
    std::vector<std::string> kept;
};

class MemoryTest : public ArchiveFixture {
protected:
    // A version 2 archive declaring `count` records, all zeros: a sparse file of 32 bytes a record.
    void writeSparse(std::uint32_t count) {
        Bytes header = encodeVersionTwoHeader(count);
        writeBytes(img, header);
        std::filesystem::resize_file(img, directorySectors(count) * 2048);
    }

    const std::filesystem::path img = folder / "gta3.img";
};

constexpr std::size_t mebibyte = 1 << 20;

// Reproducer: 2^26 records took 4.7 GB to -check and 2^27 ended in std::bad_alloc. -list
// and -check now read the directory a piece at a time; records of zeros (skipped, empty) cost nothing.
TEST_F(MemoryTest, CheckReadsADirectoryOfMillionsOfRecordsInLittleMemory) {
    writeSparse(1u << 22); // 128 MiB of directory
    CountingReport console;
    const HeapWatch watch;
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
    EXPECT_LT(watch.peakGrowth(), 4 * mebibyte);
    EXPECT_THAT(console.kept, Contains("In Ordnung: 4194304 Einträge, das Spiel liest jeden richtig."));
}

TEST_F(MemoryTest, ListPrintsEveryRecordInLittleMemory) {
    constexpr std::uint32_t count = 1u << 18; // fewer: each line costs its formatting
    writeSparse(count);
    CountingReport console;
    const HeapWatch watch;
    EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
    EXPECT_LT(watch.peakGrowth(), 2 * mebibyte);
    EXPECT_EQ(console.lines, count + 2u);
}

// Opening for changes keeps the directory in memory: 32 bytes a record, what it takes on disk, and
// nothing for the records the game skips.
TEST_F(MemoryTest, OpeningForChangesCostsThirtyTwoBytesARecord) {
    constexpr std::uint32_t count = 1u << 20;
    writeSparse(count);
    const HeapWatch watch;
    {
        const Archive archive = Archive::open(*fs, img);
        EXPECT_EQ(archive.records().size(), count);
    }
    EXPECT_LT(watch.peakGrowth(), std::size_t{count} * 32 + 4 * mebibyte);
}

TEST_F(MemoryTest, WhereMemoryDoesNotSufficeTheMessageSaysSo) {
    constexpr std::uint32_t count = 1u << 20;
    writeSparse(count);
    const auto length = std::filesystem::file_size(img);
    file("new.dff", patterned(100, 1));
    const std::string text = "-open \"" + img.string() + "\"\r\n-import \"" + (folder / "new.dff").string() +
                             "\"\r\n-save\r\n-close\r\n";
    const auto script = file("script.txt", Bytes(text.begin(), text.end()));
    RecordingReport console;
    {
        const HeapWatch watch(8 * mebibyte); // a quarter of what the directory needs
        try {
            Archive::open(*fs, img);
            ADD_FAILURE() << "opened";
        } catch (const ArchiveError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("Nicht genug Arbeitsspeicher für das Verzeichnis mit 1048576 Einträgen"));
        }
        EXPECT_EQ(runCommandLine({"-script", script}, *fs, console), exitFailure);
        // -check reads it a piece at a time, so it still can.
        EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
    }
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 1: Nicht genug Arbeitsspeicher")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("In Ordnung: 1048576 Einträge")));
    EXPECT_EQ(std::filesystem::file_size(img), length);
    EXPECT_FALSE(std::filesystem::exists(folder / "gta3.img.journal"));
}

} // namespace
} // namespace velmora::imgarchive::testing
