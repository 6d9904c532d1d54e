#pragma once
// File workers for tests, without threads: the work and its end run at once, inside `run`, unless the test
// holds them; a held piece of work runs when the test finishes it, and its end comes back as work posted
// to the loop, as from a real worker.

#include "ui/file_worker.h"

#include <functional>
#include <vector>

namespace velmora::ui {

class FakeFileWorkers : public FileWorkers {
public:
    std::unique_ptr<FileWorker> make(Application& app) override;

    void hold(bool on) { holding_ = on; }
    // Runs the oldest held work and posts its end; false when none waits.
    bool finishOldest();
    std::size_t waiting() const { return held_.size(); }

private:
    class Worker;
    struct Held {
        Worker* worker;
        std::function<void()> work;
        std::function<void()> done;
    };

    bool holding_ = false;
    std::vector<Held> held_;
};

} // namespace velmora::ui
