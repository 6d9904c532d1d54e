#include "ui/application.h"
#include "ui/file_worker.h"

#include <atomic>
#include <exception>
#include <thread>

namespace velmora::ui {

namespace {

class ThreadedFileWorker final : public FileWorker {
public:
    explicit ThreadedFileWorker(Application& app)
        : app_(app) {}
    ThreadedFileWorker(const ThreadedFileWorker&) = delete;
    ThreadedFileWorker& operator=(const ThreadedFileWorker&) = delete;
    ~ThreadedFileWorker() override {
        *alive_ = false;
        if (thread_.joinable())
            thread_.join();
    }

    void run(std::function<void()> work, std::function<void()> done) override {
        if (thread_.joinable())
            thread_.join(); // ended already: its `done` has been posted
        busy_ = true;
        thread_ = std::thread([this, work = std::move(work), done = std::move(done)]() mutable {
            // An exception would end the program from this thread; it is shown on the window thread.
            std::exception_ptr failure;
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            app_.post([this, alive = alive_, done = std::move(done), failure] {
                if (!*alive)
                    return;
                busy_ = false;
                if (failure)
                    std::rethrow_exception(failure);
                done();
            });
        });
    }

    bool busy() const override { return busy_; }

private:
    Application& app_;
    // Read and written on the window thread only: the posted end finds its worker gone.
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool busy_ = false;
    std::thread thread_;
};

} // namespace

std::unique_ptr<FileWorker> ThreadedFileWorkers::make(Application& app) {
    return std::make_unique<ThreadedFileWorker>(app);
}

} // namespace velmora::ui
