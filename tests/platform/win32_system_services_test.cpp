// The system facts, the screen, the processor and the locale as Windows (Wine here) reports them,
// each held against another route to the same fact where there is one.

#include "platform/win32/wide_string.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_processor.h"
#include "platform/win32/win32_system_information.h"
#include "platform/win32/win32_user_locale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace velmora::platform {
namespace {

TEST(Win32SystemInformation, ReportsAnNtSystem) {
    EXPECT_EQ(Win32SystemInformation().platformId(), static_cast<std::uint32_t>(platformWindowsNt));
}

TEST(Win32SystemInformation, NamesLanguages) {
    const Win32SystemInformation system;
    const std::string systemLanguage = system.languageName(system.systemDefaultLanguageId());
    EXPECT_NE(systemLanguage, "");
    EXPECT_NE(system.languageName(0x0407), "");
    EXPECT_NE(system.languageName(0x0407), system.languageName(0x0409));
}

TEST(Win32SystemInformation, NamesTheUserAsTheEnvironmentDoes) {
    wchar_t name[256];
    const DWORD length = GetEnvironmentVariableW(L"USERNAME", name, 256);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(Win32SystemInformation().userName(), toUtf8({name, length}));
}

TEST(Win32SystemInformation, CountsThePhysicalMemory) {
    EXPECT_GT(Win32SystemInformation().totalPhysicalMemoryBytes(), 256u * 1024 * 1024);
}

TEST(Win32Display, DescribesTheScreen) {
    const Win32Display display;
    const int bits = display.bitsPerPixel();
    EXPECT_TRUE(bits == 8 || bits == 16 || bits == 24 || bits == 32) << bits;
    const ScreenSize size = display.screenSize();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
    if (const std::optional<int> rate = display.refreshRateHz()) {
        EXPECT_GT(*rate, 1);
        EXPECT_LT(*rate, 1000);
    }
    EXPECT_NE(display.primaryDeviceDescription(), "");
}

TEST(Win32Processor, SetsAndReadsBackThePriorities) {
    Win32Processor processor;
    const std::optional<std::uint32_t> priorityClass = processor.processPriorityClass();
    const std::optional<int> threadPriority = processor.threadPriority();
    ASSERT_TRUE(priorityClass);
    ASSERT_TRUE(threadPriority);

    ASSERT_TRUE(processor.setProcessPriorityClass(BELOW_NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(processor.processPriorityClass(), static_cast<std::uint32_t>(BELOW_NORMAL_PRIORITY_CLASS));
    ASSERT_TRUE(processor.setThreadPriority(THREAD_PRIORITY_ABOVE_NORMAL));
    EXPECT_EQ(processor.threadPriority(), THREAD_PRIORITY_ABOVE_NORMAL);

    EXPECT_TRUE(processor.setThreadPriority(*threadPriority));
    EXPECT_TRUE(processor.setProcessPriorityClass(*priorityClass));
    EXPECT_EQ(processor.processPriorityClass(), priorityClass);
    EXPECT_EQ(processor.threadPriority(), threadPriority);
}

TEST(Win32Processor, CounterMovesOnWhileTheThreadSleeps) {
    Win32Processor processor;
    const std::uint64_t before = processor.readTimeStampCounter();
    processor.sleep(20);
    EXPECT_GT(processor.readTimeStampCounter(), before);
}

TEST(Win32UserLocale, HasTheUsersDecimalSeparator) {
    wchar_t separator[8];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    ASSERT_GT(length, 1);
    EXPECT_EQ(Win32UserLocale().decimalSeparator(),
              toUtf8({separator, static_cast<std::size_t>(length - 1)}));
}

} // namespace
} // namespace velmora::platform
