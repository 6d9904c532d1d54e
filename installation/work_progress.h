#pragma once
// How far the file work on the worker has come, for the window thread to show on its ticks, and the
// request to stop it early when the program ends. Shared between the two threads.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace velmora::install {

class GameFolder;

class WorkProgress {
public:
    struct Now {
        std::string file; // the file being worked on, or the last one
        std::uint64_t doneBytes = 0;
        std::uint64_t totalBytes = 0; // an estimate: done may pass it

        // The share done, 0 to 100.
        int percent() const;
    };

    // Worker: the work begins; about `totalBytes` will pass. The window thread begins with 0 before it
    // hands a piece over, so that no share of the piece before is shown for it.
    void begin(std::uint64_t totalBytes);
    void working(std::string file);
    void done(std::uint64_t bytes);
    Now now() const;

    // Window thread: the work ends after the file it is at; no file is cut, each is whole or untouched.
    void stop() { stop_ = true; }
    bool stopping() const { return stop_; }

private:
    mutable std::mutex mutex_;
    Now now_;
    std::atomic<bool> stop_ = false;
};

// The diagnostic log's line when the program ends while the work runs: where in the game folder it
// stopped, after `now`'s file.
std::string EndedWithTheProgramLine(const GameFolder& gameFolder, const WorkProgress::Now& now);

} // namespace velmora::install
