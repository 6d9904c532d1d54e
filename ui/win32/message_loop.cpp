#include "ui/win32/message_loop.h"

#include "platform/win32/message_window.h"
#include "platform/win32/window_data.h"

#include "ui/application.h"
#include "ui/timer.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/report_failure.h"
#include "ui/win32/window_peer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

constexpr const wchar_t* timerWindowClass = L"VelmoraTimers";
// How long a pause sleeps at a time when the system cannot wait for painting.
constexpr ULONGLONG pauseStepMs = 15;

} // namespace

Win32EventLoop::Win32EventLoop()
    : timerWindow_(platform::makeMessageWindow(timerWindowClass, &Win32EventLoop::timerWindowProc, this,
                                               "Das Zeitgeber-Fenster konnte nicht angelegt werden.")) {}

namespace {

UINT_PTR idOf(Timer& timer) {
    return reinterpret_cast<UINT_PTR>(&timer);
}

} // namespace

Win32EventLoop::~Win32EventLoop() {
    for (Timer* timer : timers_)
        KillTimer(timerWindow_.get(), idOf(*timer));
    // The system refuses this only for a window of another thread, which this one never is.
    static_cast<void>(platform::setWindowData(timerWindow_.get(), GWLP_USERDATA, 0));
}

void Win32EventLoop::startTimer(Timer& timer) {
    if (timer.interval() <= 0) {
        stopTimer(timer); // a zero interval never ticks, as on the virtual clock
        return;
    }
    // Setting a running timer again restarts its count, as the model expects.
    const UINT interval = static_cast<UINT>(std::max(timer.interval(), static_cast<int>(USER_TIMER_MINIMUM)));
    if (!SetTimer(timerWindow_.get(), idOf(timer), interval, nullptr))
        throw std::runtime_error("Der Zeitgeber " + timer.name() + " konnte nicht gestartet werden.");
    timers_.insert(&timer);
}

void Win32EventLoop::stopTimer(Timer& timer) {
    if (timers_.erase(&timer) > 0)
        KillTimer(timerWindow_.get(), idOf(timer));
}

void Win32EventLoop::tick(UINT_PTR id) {
    // Only a timer still running: its id may have come from a message queued before it stopped.
    const auto found = timers_.find(reinterpret_cast<Timer*>(id));
    if (found != timers_.end() && app_)
        app_->timerFired(**found);
}

LRESULT CALLBACK Win32EventLoop::timerWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32EventLoop*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg != WM_TIMER || !self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    try {
        self->tick(wParam);
    } catch (const std::exception& e) {
        self->showFailure(e);
    }
    return 0;
}

void Win32EventLoop::pause(int ms) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max(ms, 0));
    bool waitFailed = false;
    for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
        // Only painting (and messages other threads send, which the system delivers anyway) goes on:
        // ticks and input wait in the queue until the handler that paused has returned.
        if (!waitFailed) {
            DiscardedLog nowhere;
            waitFailed =
                !checkedCall(MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                                       QS_PAINT | QS_SENDMESSAGE) != WAIT_FAILED,
                             app_ ? app_->log() : nowhere, "MsgWaitForMultipleObjects", "Pause");
        }
        // Without the wait the loop would spin for the rest of the pause: it sleeps in short steps
        // instead and still paints between them.
        if (waitFailed)
            Sleep(static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, pauseStepMs)));
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT))
            DispatchMessageW(&msg);
    }
}

void Win32EventLoop::showFailure(const std::exception& e) noexcept {
    if (app_)
        app_->showFailure(e);
    else
        reportFailure(nullptr, e); // no application yet to show it through
}

void Win32EventLoop::quit() {
    if (quitting_)
        return;
    quitting_ = true;
    PostQuitMessage(0);
}

bool Win32EventLoop::preTranslate(const MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST)
        return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    WindowPeer* window = WindowPeer::fromHandle(root);
    if (!window)
        return false;
    for (HWND h = msg.hwnd; h && h != root; h = GetParent(h))
        if (NativePeer* peer = window->controls().byHandle(h); peer && peer->preTranslate(msg))
            return true;
    return false;
}

namespace {

bool held(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

// A letter key as the model's shortcuts name it. The key code is the capital letter whatever Caps Lock
// says, and a held key sends one message per repeat, so repeats repeat the shortcut.
std::optional<ShortCut> letterShortCut(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || msg.wParam < 'A' || msg.wParam > 'Z')
        return std::nullopt;
    return ShortCut{static_cast<char>(msg.wParam), held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
}

} // namespace

bool Win32EventLoop::routeKey(const MSG& msg) {
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        // Alt+F4 closes the window whichever control has the focus, as the system's default handling
        // does; some controls (Wine's tree view) keep the key from it.
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (!WindowPeer::fromHandle(root))
            return false;
        // A full queue keeps the window open; the key is then the control's again.
        return PostMessageW(root, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
    }
    if (const std::optional<ShortCut> letter = letterShortCut(msg)) {
        WindowPeer* peer = WindowPeer::fromHandle(GetAncestor(msg.hwnd, GA_ROOT));
        return peer && peer->window().shortcut(*letter);
    }
    if (msg.message != WM_KEYDOWN)
        return false;
    Key key{};
    switch (msg.wParam) {
    case VK_RETURN:
        key = Key::Enter;
        break;
    case VK_ESCAPE:
        key = Key::Escape;
        break;
    case VK_TAB:
        key = GetKeyState(VK_SHIFT) < 0 ? Key::ShiftTab : Key::Tab;
        break;
    default:
        return false;
    }
    WindowPeer* peer = WindowPeer::fromHandle(GetAncestor(msg.hwnd, GA_ROOT));
    return peer && peer->window().key(key);
}

int Win32EventLoop::run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        try {
            if (preTranslate(msg) || routeKey(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } catch (const std::exception& e) {
            showFailure(e);
        }
    }
    return static_cast<int>(msg.wParam);
}

} // namespace velmora::ui::win32
