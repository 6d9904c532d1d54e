#pragma once
// A thread of its own with OLE and a message loop, which runs the work handed to it one piece after
// another, oldest first. For a device that must live on one thread from its opening to its closing and
// whose opening is too slow for the window thread: whatever the device makes on it (its windows, its COM
// objects) keeps a thread that pumps its messages.

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::platform {

class CommandThread {
public:
    CommandThread();
    CommandThread(const CommandThread&) = delete;
    CommandThread& operator=(const CommandThread&) = delete;
    // Runs what is still waiting, then ends the thread.
    ~CommandThread();

    // Hands the work over and returns at once.
    void post(std::function<void()> work);
    // Hands the work over and waits for it (and for all work before it). Meanwhile this thread still
    // answers the messages other threads send to its windows, which the work may cause (a video window
    // made a child of one of this thread's windows).
    void run(std::function<void()> work);

private:
    void loop();
    void runWaiting();

    std::mutex mutex_;
    std::condition_variable started_;
    std::deque<std::function<void()>> waiting_;
    DWORD threadId_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace velmora::platform
