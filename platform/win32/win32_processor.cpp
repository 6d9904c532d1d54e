#include "platform/win32/win32_processor.h"

#include <windows.h>

#include <x86intrin.h>

namespace velmora::platform {

static_assert(realTimePriorityClass == REALTIME_PRIORITY_CLASS);
static_assert(timeCriticalThreadPriority == THREAD_PRIORITY_TIME_CRITICAL);

std::optional<std::uint32_t> Win32Processor::processPriorityClass() const {
    const DWORD priorityClass = GetPriorityClass(GetCurrentProcess());
    if (priorityClass == 0) {
        return std::nullopt;
    }
    return priorityClass;
}

std::optional<int> Win32Processor::threadPriority() const {
    const int priority = GetThreadPriority(GetCurrentThread());
    if (priority == THREAD_PRIORITY_ERROR_RETURN) {
        return std::nullopt;
    }
    return priority;
}

bool Win32Processor::setProcessPriorityClass(std::uint32_t priorityClass) {
    return SetPriorityClass(GetCurrentProcess(), priorityClass) != FALSE;
}

bool Win32Processor::setThreadPriority(int priority) {
    return SetThreadPriority(GetCurrentThread(), priority) != FALSE;
}

std::uint64_t Win32Processor::readTimeStampCounter() {
    return __rdtsc();
}

void Win32Processor::sleep(unsigned milliseconds) {
    Sleep(milliseconds);
}

} // namespace velmora::platform
