#include "platform/win32/win32_shell.h"

#include "platform/win32/system_error_reason.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <shellapi.h>

namespace velmora::platform {

namespace {

using ProcessHandle = UniqueHandle<HANDLE, CloseHandle>;

class Win32StartedProcess final : public StartedProcess {
public:
    explicit Win32StartedProcess(ProcessHandle handle)
        : handle_(std::move(handle)) {}

    ProcessState state() override {
        const DWORD waited = WaitForSingleObject(handle_.get(), 0);
        if (waited == WAIT_TIMEOUT)
            return {.running = true, .exitCode = 0, .unknownBecause = {}};
        if (waited == WAIT_FAILED)
            return unknown("WaitForSingleObject");
        DWORD exitCode = 0;
        if (!GetExitCodeProcess(handle_.get(), &exitCode))
            return unknown("GetExitCodeProcess");
        return {.running = false, .exitCode = exitCode, .unknownBecause = {}};
    }

private:
    static ProcessState unknown(const char* call) {
        const DWORD code = GetLastError();
        return {.running = false, .exitCode = 0, .unknownBecause = failedCall(call, code)};
    }

    ProcessHandle handle_;
};

} // namespace

std::unique_ptr<StartedProcess> watchProcess(void* process) {
    return std::make_unique<Win32StartedProcess>(ProcessHandle(static_cast<HANDLE>(process)));
}

StartOutcome Win32Shell::start(const ShellStart& request) {
    const std::wstring program = toWide(request.program);
    const std::wstring parameters = toWide(request.parameters);
    const std::wstring folder = toWide(request.workingFolder);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = reinterpret_cast<HWND>(request.ownerWindow);
    info.lpFile = program.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info))
        return {.started = false, .reason = systemErrorReason(GetLastError()), .process = nullptr};
    ProcessHandle handle(info.hProcess);
    if (!handle)
        return {.started = true, .reason = {}, .process = nullptr};
    return {
        .started = true, .reason = {}, .process = std::make_unique<Win32StartedProcess>(std::move(handle))};
}

} // namespace velmora::platform
