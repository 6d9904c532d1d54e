#include "ui/win32/win32_dialogs.h"

#include "platform/win32/unique_handle.h"
#include "tests/ui/win32/box_probe.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora::ui::win32 {
namespace {

using test::Action;
using test::BoxDriver;
using test::ShownBox;
using WindowHandle = platform::UniqueHandle<HWND, DestroyWindow>;

WindowHandle topLevelWindow(const wchar_t* caption, int left) {
    return WindowHandle(CreateWindowExW(0, L"Static", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 40,
                                        300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
}

// Three of the program's windows: the active one, another, and one the program had disabled itself.
class BoxModality : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(active && other && disabledBefore);
        EnableWindow(disabledBefore.get(), FALSE);
        SetActiveWindow(active.get());
        ASSERT_EQ(GetActiveWindow(), active.get());
    }

    struct WhileOpen {
        bool activeEnabled = true;
        bool otherEnabled = true;
        bool disabledBeforeEnabled = true;
    };

    // Records, while the box is open, which of the three windows can take input.
    std::function<void(const ShownBox&)> record(WhileOpen& seen) {
        return [this, &seen](const ShownBox&) {
            seen = {IsWindowEnabled(active.get()) != FALSE, IsWindowEnabled(other.get()) != FALSE,
                    IsWindowEnabled(disabledBefore.get()) != FALSE};
        };
    }

    void expectRestored() {
        EXPECT_TRUE(IsWindowEnabled(active.get()));
        EXPECT_TRUE(IsWindowEnabled(other.get()));
        EXPECT_FALSE(IsWindowEnabled(disabledBefore.get()))
            << "a window the program had disabled was enabled";
        EXPECT_EQ(GetActiveWindow(), active.get()) << "the activation did not return to the owner";
    }

    WindowHandle active = topLevelWindow(L"Aktiv", 20);
    WindowHandle other = topLevelWindow(L"Anderes", 340);
    WindowHandle disabledBefore = topLevelWindow(L"Gesperrt", 660);
};

TEST_F(BoxModality, BoxIsOwnedByTheActiveWindowAndDisablesTheThreadsWindows) {
    const struct {
        const char* name;
        Action answer;
        std::function<void(Win32Dialogs&)> open;
    } cases[] = {
        {"confirmation", Action::click(IDYES),
         [](Win32Dialogs& dialogs) { dialogs.confirm("Weiter?", ConfirmButtons::YesNo, Answer::Yes); }},
        {"plain box", Action::click(IDOK), [](Win32Dialogs& dialogs) { dialogs.message("Fertig."); }},
    };
    Win32Dialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetActiveWindow(active.get());
        WhileOpen seen;
        BoxDriver driver(c.answer, record(seen));
        c.open(dialogs);
        const auto shown = driver.finish();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->owner, active.get());
        EXPECT_TRUE(shown->active) << "the box did not come to the front";
        EXPECT_FALSE(seen.activeEnabled);
        EXPECT_FALSE(seen.otherEnabled);
        EXPECT_FALSE(seen.disabledBeforeEnabled);
        expectRestored();
    }
}

TEST(BoxWithoutWindows, HasNoOwnerAndIsActive) {
    BoxDriver driver(Action::key(Action::Kind::Enter));
    Win32Dialogs dialogs;
    EXPECT_EQ(dialogs.confirm("Allein?", ConfirmButtons::YesRetry, Answer::Retry), Answer::Retry);
    const auto shown = driver.finish();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->owner, nullptr);
    EXPECT_TRUE(shown->active);
}

} // namespace
} // namespace velmora::ui::win32
