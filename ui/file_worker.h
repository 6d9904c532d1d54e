#pragma once

#include <functional>
#include <memory>

namespace velmora::ui {

class Application;

// Runs a window's long file work away from the window thread, one piece at a time, and hands its end back
// to the window thread, between handlers, as input is. The work must touch no window; what it finds it
// leaves where its `done` reads it.
class FileWorker {
public:
    // Waits for the work that runs now; its `done` does not run any more.
    virtual ~FileWorker() = default;
    // Starts `work`; `done` follows on the window thread once it has returned. Not while busy.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
    // From `run` until just before its `done` runs.
    virtual bool busy() const = 0;
};

// Makes the worker a window owns.
class FileWorkers {
public:
    virtual ~FileWorkers() = default;
    virtual std::unique_ptr<FileWorker> make(Application& app) = 0;
};

// The program's workers: a thread for each piece of work.
class ThreadedFileWorkers final : public FileWorkers {
public:
    std::unique_ptr<FileWorker> make(Application& app) override;
};

} // namespace velmora::ui
