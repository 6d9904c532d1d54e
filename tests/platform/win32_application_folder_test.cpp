/*
 * Compares the application folder with the full image path that the system reports for this
 * process, so folder plus program name must give exactly that path.
 */
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_application_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace velmora::platform {
namespace {

// The process's image path by another route than the one under test.
std::wstring processImagePath() {
    // Room for the longest path Windows allows; the call then sets length to the characters
    // written, without the zero.
    std::wstring image(32768, L'\0');
    DWORD length = static_cast<DWORD>(image.size());
    if (!QueryFullProcessImageNameW(GetCurrentProcess(), 0, image.data(), &length)) {
        return L"QueryFullProcessImageNameW failed";
    }
    image.resize(length);
    return image;
}

TEST(ApplicationFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = Win32ApplicationFolder().path();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(folder + VELMORA_TEST_PROGRAM_NAME, toUtf8(processImagePath()));
}

} // namespace
} // namespace velmora::platform
