// The file worker's thread: the work runs away from the window thread, its end comes back through the
// loop, the worker is busy until then, and a worker that ends while its work runs waits for it and drops
// the end.

#include "tests/support/model_fixture.h"
#include "ui/file_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace velmora::ui {
namespace {

// The work waits on opened until the test sets gate, so a test decides when the work may end. The
// members written by the work are atomic because the test's thread reads them. gate must be
// declared before opened, which is made from it.
struct FileWorkerTest : testing::ModelFixture, ::testing::Test {
    ThreadedFileWorkers workers;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> workEnded = false;
    std::atomic<std::thread::id> workedOn{};
};

TEST_F(FileWorkerTest, WorksOnItsOwnThreadAndEndsThroughTheLoop) {
    const std::unique_ptr<FileWorker> worker = workers.make(app);
    std::thread::id doneOn{};
    int ends = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        worker->run(
            [&] {
                workedOn = std::this_thread::get_id();
                opened.wait();
                workEnded = true;
            },
            [&] {
                doneOn = std::this_thread::get_id();
                ++ends;
            });
        EXPECT_TRUE(worker->busy());
        // A promise can be set only once, and a second set_value would throw. In round 2 the gate
        // is already open, so the work passes its wait at once.
        if (round == 1)
            gate.set_value();
        // Waits by sleeping and not by running the loop, so the work is over while its end is
        // still held back, the state checked next.
        while (!workEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(ends, round - 1) << "the end comes only through the loop";
        EXPECT_TRUE(worker->busy()) << "busy until its end has run";
        ASSERT_TRUE(runPostedUntil([&] { return ends == round; }));
        EXPECT_FALSE(worker->busy());
        EXPECT_NE(workedOn.load(), std::this_thread::get_id());
        EXPECT_EQ(doneOn, std::this_thread::get_id());
        workEnded = false;
    }
}

TEST_F(FileWorkerTest, EndingWhileTheWorkRunsWaitsForItAndDropsItsEnd) {
    bool ended = false;
    std::thread gateKeeper;
    {
        const std::unique_ptr<FileWorker> worker = workers.make(app);
        worker->run(
            [&] {
                opened.wait();
                workEnded = true;
            },
            [&] { ended = true; });
        // Another thread has to open the gate, because the worker's destructor at the end of this
        // block waits for the work; opening it after the block would wait forever. The 20 ms give
        // the destructor time to start first.
        gateKeeper = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.set_value();
        });
    } // joined here, after the work
    gateKeeper.join();
    EXPECT_TRUE(workEnded) << "the work was not cut";
    // Runs whatever is still posted, so an end that had been queued and not dropped would show up
    // here.
    clock.runPosted();
    EXPECT_FALSE(ended);
}

TEST_F(FileWorkerTest, AnExceptionOfTheWorkReachesTheWindowThreadsErrorHandler) {
    const std::unique_ptr<FileWorker> worker = workers.make(app);
    bool ended = false;
    worker->run([] { throw std::runtime_error("Datenträger weg"); }, [&] { ended = true; });
    // A failed work also frees the worker once the loop has run, but its end handler is skipped;
    // the error dialog takes its place.
    ASSERT_TRUE(runPostedUntil([&] { return !worker->busy(); }));
    EXPECT_FALSE(ended);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("Datenträger weg"), std::string::npos) << dialogs.shown()[0].text;
}

} // namespace
} // namespace velmora::ui
