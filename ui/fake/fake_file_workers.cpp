/*
 * Runs file work on the calling thread, at once or when finishOldest is called. While holding, run
 * only queues the pair, and the worker stays busy until its posted end arrives.
 */
#include "ui/fake/fake_file_workers.h"

#include "ui/application.h"

#include <algorithm>
#include <memory>

namespace velmora::ui {

class FakeFileWorkers::Worker final : public FileWorker {
public:
    Worker(FakeFileWorkers& owner, Application& app)
        : owner_(owner)
        , app_(app) {}
    // Posted ends share the flag and held entries point here, so both are cut off before the
    // worker goes.
    ~Worker() override {
        *alive_ = false;
        std::erase_if(owner_.held_, [this](const Held& held) { return held.worker == this; });
    }

    void run(std::function<void()> work, std::function<void()> done) override {
        busy_ = true;
        if (owner_.holding_) {
            owner_.held_.push_back({this, std::move(work), std::move(done)});
            return;
        }
        work();
        // Cleared before done, which may thus start new work.
        busy_ = false;
        done();
    }
    bool busy() const override { return busy_; }

    void finish(Held& held) {
        held.work();
        // The lambda's copy of the flag outlives the worker.
        app_.post([this, alive = alive_, done = std::move(held.done)] {
            if (!*alive)
                return;
            busy_ = false;
            done();
        });
    }

private:
    FakeFileWorkers& owner_;
    Application& app_;
    const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool busy_ = false;
};

std::unique_ptr<FileWorker> FakeFileWorkers::make(Application& app) {
    return std::make_unique<Worker>(*this, app);
}

bool FakeFileWorkers::finishOldest() {
    if (held_.empty())
        return false;
    // Taken out first, so work that changes the list cannot disturb this entry.
    Held held = std::move(held_.front());
    held_.erase(held_.begin());
    held.worker->finish(held);
    return true;
}

} // namespace velmora::ui
