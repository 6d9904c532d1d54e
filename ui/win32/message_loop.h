#pragma once
// The native event loop: Win32 timers, the message pump, and the pause that holds the thread while the
// windows keep painting.

#include "platform/win32/unique_handle.h"
#include "ui/event_loop.h"

#include <windows.h>

#include <exception>
#include <set>

namespace velmora::ui::win32 {

class Win32EventLoop final : public EventLoop {
public:
    Win32EventLoop();
    ~Win32EventLoop() override;

    void attach(Application& app) override { app_ = &app; }
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;
    void pause(int ms) override;
    void quit() override;

    // Handles messages until the application ends; returns the exit code.
    int run();

private:
    static LRESULT CALLBACK timerWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void tick(UINT_PTR id);
    // A failure caught where the system called the loop, shown through the application.
    void showFailure(const std::exception& e) noexcept;
    // A key goes first to the controls from the message's window up to its top-level window, which may
    // keep it (a browser's own accelerators), then to the model's keyboard rules (Enter, Esc, Tab), and
    // only then to the focused native control. Letter keys go to the window's shortcuts.
    static bool preTranslate(const MSG& msg);
    static bool routeKey(const MSG& msg);

    Application* app_ = nullptr;
    // Receives the WM_TIMER messages; a message-only window, never shown.
    platform::UniqueHandle<HWND, DestroyWindow> timerWindow_;
    // The running timers; each one's address is its Win32 timer id.
    std::set<Timer*> timers_;
    bool quitting_ = false;
};

} // namespace velmora::ui::win32
