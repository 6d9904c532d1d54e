#pragma once
// The native message loop as a loop under test: an event happens no earlier than its moment on the
// virtual clock, and the loop runs on until the case has seen what it waits for.

#include "tests/support/loop_under_test.h"
#include "tests/support/native_loop.h"
#include "ui/button.h"

namespace velmora::testing {

class NativeLoop final : public LoopUnderTest {
public:
    ui::Application& app() override { return native_.app; }
    ui::ScriptedDialogs& dialogs() override { return native_.dialogs; }
    bool exact() const override { return false; }

    void startClock() override { origin_ = GetTickCount64(); }
    std::int64_t now() const override { return static_cast<std::int64_t>(GetTickCount64() - origin_); }
    void runUntil(std::int64_t until, const std::function<bool()>& done) override {
        if (now() < until)
            stopped_ = native_.runFor(static_cast<UINT>(until - now()));
        // A busy machine delays timers: wait for the rest in short slices.
        const std::int64_t limit = until + graceMs;
        while (!stopped_ && !done() && now() < limit)
            stopped_ = native_.runFor(sliceMs);
    }
    void runModal(int ms) override {
        // The dialog's loop takes the quit message of an application that ends inside it.
        native_.app.runModal([&] { stopped_ = native_.runFor(static_cast<UINT>(ms)) || stopped_; });
    }
    bool ended() const override { return stopped_ && native_.app.terminated(); }

    void postNotification(ui::Button& button) override {
        HWND hwnd = handleOf(button);
        PostMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                     reinterpret_cast<LPARAM>(hwnd));
    }
    void postClick(ui::Button& button) override { PostMessageW(handleOf(button), BM_CLICK, 0, 0); }

private:
    static constexpr std::int64_t graceMs = 5000;
    static constexpr UINT sliceMs = 20;

    NativeFixture native_;
    ULONGLONG origin_ = GetTickCount64();
    bool stopped_ = false;
};

} // namespace velmora::testing
