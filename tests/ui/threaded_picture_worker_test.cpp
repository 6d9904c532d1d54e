// The picture worker's thread: where the files are opened and decoded, where the pictures are handed back,
// and what becomes of requests when they are cancelled or the worker ends while it decodes.

#include "tests/support/model_fixture.h"
#include "ui/fake/recording_log.h"
#include "ui/threaded_picture_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace velmora::ui {
namespace {

// Pictures of the requested box's size; each decode waits until the test opens the gate, and notes the
// thread it ran on.
struct GatedFiles {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> started{0};
    std::atomic<std::thread::id> openedOn{};
    std::atomic<std::thread::id> decodedOn{};
};

class GatedPictureFiles final : public PictureFiles {
public:
    explicit GatedPictureFiles(GatedFiles& state)
        : state_(state) {
        state_.openedOn = std::this_thread::get_id();
    }
    std::optional<Picture> load(const std::string& path, Size box) override {
        state_.decodedOn = std::this_thread::get_id();
        ++state_.started;
        state_.opened.wait();
        if (path == "kaputt.jpg")
            return std::nullopt;
        return Picture(box.width, box.height, 0x00112233);
    }
    std::optional<Picture> loadEmbedded(int, Size box) override { return load("", box); }

private:
    GatedFiles& state_;
};

struct WorkerTest : testing::ModelFixture, ::testing::Test {
    ThreadedPictureWorker::OpenFiles opener() {
        return [this] { return std::make_unique<GatedPictureFiles>(files); };
    }
    void waitForDecodes(int count) {
        while (files.started < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    GatedFiles files;
    std::vector<std::optional<Picture>> received;
    PictureWorker::Done collect() {
        return [this](std::optional<Picture> picture) { received.push_back(std::move(picture)); };
    }
};

TEST_F(WorkerTest, DecodesOnItsOwnThreadAndHandsBackThroughTheLoopInOrder) {
    ThreadedPictureWorker worker(app, opener());
    worker.decode({.path = "1.jpg", .box = {142, 106}}, collect());
    worker.decode({.path = "kaputt.jpg", .box = {142, 106}}, collect());
    worker.decode({.resourceId = 7, .box = {320, 449}}, collect());
    files.gate.set_value();
    waitForDecodes(3);
    EXPECT_TRUE(received.empty()) << "nothing arrives but through the loop";
    ASSERT_TRUE(runPostedUntil([&] { return received.size() == 3; }));
    EXPECT_NE(files.openedOn.load(), std::this_thread::get_id());
    EXPECT_EQ(files.decodedOn.load(), files.openedOn.load());
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(received[0]->size(), (Size{142, 106}));
    EXPECT_FALSE(received[1]) << "a file that cannot be read gives no picture";
    ASSERT_TRUE(received[2]);
    EXPECT_EQ(received[2]->size(), (Size{320, 449}));
}

TEST_F(WorkerTest, CancelledRequestsHandNothingBackEvenWhenTheirDecodeHasFinished) {
    ThreadedPictureWorker worker(app, opener());
    worker.decode({.path = "1.jpg", .box = {10, 10}}, collect());
    worker.decode({.path = "2.jpg", .box = {10, 10}}, collect());
    waitForDecodes(1);
    worker.cancel(); // the first is running, the second waits
    files.gate.set_value();
    worker.decode({.path = "3.jpg", .box = {30, 30}}, collect());
    // The cancelled picture was posted before this one, so it has been dropped by now.
    ASSERT_TRUE(runPostedUntil([&] { return !received.empty(); }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->size(), (Size{30, 30})) << "only the request made after the cancel";
    EXPECT_EQ(files.started, 2) << "the waiting one was never decoded";
}

TEST_F(WorkerTest, EndingWhileADecodeRunsWaitsForItAndDropsEverything) {
    std::thread gateKeeper;
    {
        ThreadedPictureWorker worker(app, opener());
        worker.decode({.path = "1.jpg", .box = {10, 10}}, collect());
        worker.decode({.path = "2.jpg", .box = {10, 10}}, collect());
        waitForDecodes(1);
        gateKeeper = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            files.gate.set_value();
        });
    } // the worker's thread is joined here, after the running decode
    gateKeeper.join();
    clock.runPosted();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(files.started, 1);
}

TEST_F(WorkerTest, WithoutADecoderEveryPictureIsOneThatCannotBeReadAndIsLogged) {
    std::vector<std::string> lines;
    RecordingLog log{lines};
    app.setLog(log);
    ThreadedPictureWorker worker(
        app, []() -> std::unique_ptr<PictureFiles> { throw std::runtime_error("WIC fehlt"); });
    worker.decode({.path = "1.jpg", .box = {10, 10}}, collect());
    ASSERT_TRUE(runPostedUntil([&] { return !received.empty(); }));
    EXPECT_FALSE(received[0]);
    EXPECT_EQ(lines, std::vector<std::string>{"Bild übergangen: 1.jpg: kein Decoder (WIC fehlt)"});
}

// A decode that throws (no memory for a huge picture) passes the picture over and says why.
TEST_F(WorkerTest, ADecodeThatFailsWithAnExceptionIsLogged) {
    struct Throwing final : PictureFiles {
        std::optional<Picture> load(const std::string&, Size) override { throw std::bad_alloc(); }
        std::optional<Picture> loadEmbedded(int, Size) override { throw std::runtime_error("kaputt"); }
    };
    std::vector<std::string> lines;
    RecordingLog log{lines};
    app.setLog(log);
    ThreadedPictureWorker worker(app, [] { return std::make_unique<Throwing>(); });
    worker.decode({.path = "riesig.jpg", .box = {10, 10}}, collect());
    worker.decode({.resourceId = 7, .box = {10, 10}}, collect());
    ASSERT_TRUE(runPostedUntil([&] { return received.size() == 2; }));
    EXPECT_FALSE(received[0]);
    EXPECT_FALSE(received[1]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Bild übergangen: riesig.jpg: ")) << lines[0];
    EXPECT_EQ(lines[1], "Bild übergangen: eingebautes Bild 7: kaputt");
}

} // namespace
} // namespace velmora::ui
