#include "platform/win32/win32_processes.h"

#include "platform/win32/kernel_handle.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cwchar>

namespace velmora::platform {

ProcessSnapshot Win32Processes::snapshot() {
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return {.ok = false, .executables = {}};
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    if (!Process32FirstW(snapshot.get(), &entry))
        return {.ok = false, .executables = {}};
    ProcessSnapshot result{.ok = true, .executables = {}};
    do {
        result.executables.push_back(toUtf8({entry.szExeFile, wcsnlen(entry.szExeFile, MAX_PATH)}));
        entry.dwSize = sizeof entry;
    } while (Process32NextW(snapshot.get(), &entry));
    return result;
}

} // namespace velmora::platform
