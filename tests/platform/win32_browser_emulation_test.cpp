// The browser's display mode on a key of this test's own under HKEY_CURRENT_USER: written when it is
// missing or different, left alone when it is already the current one.

#include "platform/win32/registry_key_handle.h"
#include "platform/win32/win32_browser_emulation.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace velmora::platform {
namespace {

const wchar_t* const testKeyPath = L"Software\\VelmoraBrowserEmulationTest";

std::wstring executableName() {
    wchar_t path[MAX_PATH] = {};
    const std::wstring full(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return full.substr(full.find_last_of(L"\\/") + 1);
}

struct Win32BrowserEmulationTest : ::testing::Test {
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, testKeyPath); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, testKeyPath); }
    void store(DWORD mode) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, testKeyPath, executableName().c_str(), REG_DWORD, &mode,
                                  sizeof mode),
                  ERROR_SUCCESS);
    }
    DWORD stored() {
        DWORD mode = 0;
        DWORD size = sizeof mode;
        EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, testKeyPath, executableName().c_str(), RRF_RT_REG_DWORD,
                               nullptr, &mode, &size),
                  ERROR_SUCCESS);
        return mode;
    }
    Win32BrowserEmulation emulation{testKeyPath};
};

TEST_F(Win32BrowserEmulationTest, WritesTheModeOnlyWhereTheStoredValueDiffers) {
    EXPECT_EQ(emulation.requestCurrentMode().result, ModeRequest::written) << "no value yet";
    EXPECT_EQ(stored(), currentBrowserMode);
    EXPECT_EQ(emulation.requestCurrentMode().result, ModeRequest::alreadySet);
    store(8000); // an older mode, written by someone else
    EXPECT_EQ(emulation.requestCurrentMode().result, ModeRequest::written);
    EXPECT_EQ(stored(), currentBrowserMode);
}

TEST_F(Win32BrowserEmulationTest, AKeyThatCannotBeMadeIsAFailureWithItsReason) {
    // The system takes key names of at most 255 characters.
    const ModeOutcome outcome =
        Win32BrowserEmulation(std::wstring(testKeyPath) + L"\\" + std::wstring(300, L'x'))
            .requestCurrentMode();
    EXPECT_EQ(outcome.result, ModeRequest::failed);
    EXPECT_TRUE(outcome.failure.starts_with("RegCreateKeyExW, Code ")) << outcome.failure;
}

} // namespace
} // namespace velmora::platform
