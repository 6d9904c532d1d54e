#include "platform/win32/command_thread.h"

#include <ole2.h>

#include <atomic>
#include <exception>
#include <memory>

namespace velmora::platform {

namespace {

// Wakes the thread's loop: there is work waiting.
constexpr UINT workWaiting = WM_APP + 1;

} // namespace

CommandThread::CommandThread()
    : thread_([this] { loop(); }) {
    std::unique_lock lock(mutex_);
    started_.wait(lock, [this] { return threadId_ != 0; });
}

CommandThread::~CommandThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Refused only when the thread's queue is full; it then still finds the flag with the next message.
    static_cast<void>(PostThreadMessageW(threadId_, workWaiting, 0, 0));
    thread_.join();
}

void CommandThread::post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(work));
    }
    static_cast<void>(PostThreadMessageW(threadId_, workWaiting, 0, 0));
}

void CommandThread::run(std::function<void()> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::exception_ptr failure;
    HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    post([&work, &failure, done, finished] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done->store(true);
        if (finished)
            SetEvent(finished);
    });
    while (!done->load()) {
        // Sent messages are handled inside the wait; posted ones (timers, input) stay queued.
        const DWORD woken =
            finished ? MsgWaitForMultipleObjects(1, &finished, FALSE, INFINITE, QS_SENDMESSAGE) : WAIT_FAILED;
        if (woken == WAIT_FAILED)
            Sleep(1); // nothing to wait on: look again shortly
        MSG message;
        // Handles the sent messages; whether one was there does not matter.
        static_cast<void>(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE));
    }
    if (finished)
        CloseHandle(finished);
    if (failure)
        std::rethrow_exception(failure);
}

void CommandThread::loop() {
    // The devices' objects need COM on their thread, as they had it on the window thread.
    const HRESULT ole = OleInitialize(nullptr);
    MSG message;
    // Makes the thread's message queue before anyone posts to it.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    {
        const std::lock_guard lock(mutex_);
        threadId_ = GetCurrentThreadId();
    }
    started_.notify_one();
    for (;;) {
        runWaiting();
        {
            const std::lock_guard lock(mutex_);
            if (stopping_ && waiting_.empty())
                break;
        }
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        if (message.hwnd == nullptr && message.message == workWaiting)
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    runWaiting();
    if (SUCCEEDED(ole))
        OleUninitialize();
}

void CommandThread::runWaiting() {
    for (;;) {
        std::function<void()> work;
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.empty())
                return;
            work = std::move(waiting_.front());
            waiting_.pop_front();
        }
        work();
    }
}

} // namespace velmora::platform
