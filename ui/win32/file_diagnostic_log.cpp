#include "ui/win32/file_diagnostic_log.h"

#include "platform/win32/system_error_reason.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <shlobj.h>

#include <cstdio>
#include <exception>

namespace velmora::ui::win32 {

namespace {

constexpr const char* byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* truncatedLine = "Das Protokoll ist voll; weitere Zeilen gehen nur an den Debugger.";

std::string timestamp() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u ", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return text;
}

void toDebugger(const std::string& line) noexcept {
    try {
        OutputDebugStringW(platform::toWide("Velmora: " + line).c_str());
    } catch (const std::exception&) {
        // The debugger output is a convenience; without memory for it the line is in the file only.
    }
}

} // namespace

FileDiagnosticLog::FileDiagnosticLog(const std::wstring& folder) {
    if (folder.empty())
        return;
    // A folder that exists already is the usual case; any other failure shows when the file is opened.
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring current = folder + L"\\Velmora.log";
    const std::wstring previous = folder + L"\\Velmora.vorher.log";
    // Without the move the new run replaces the old file: still one run on disk, never more than two.
    const bool moved = MoveFileExW(current.c_str(), previous.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    const DWORD moveError = moved ? ERROR_SUCCESS : GetLastError();
    // Others may read the log while the program runs (a player sending it).
    file_.reset(CreateFileW(current.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file_) {
        append(byteOrderMark);
        if (moveError != ERROR_SUCCESS && moveError != ERROR_FILE_NOT_FOUND)
            write(systemFailureLine("MoveFileExW", "das Protokoll des letzten Laufs behalten", moveError,
                                    platform::systemErrorReason(moveError)));
    } else
        toDebugger("Das Protokoll " + platform::toUtf8(current) + " ließ sich nicht anlegen (Code " +
                   std::to_string(GetLastError()) + ").");
}

std::wstring FileDiagnosticLog::playerFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = std::wstring(path) + L"\\Velmora";
    CoTaskMemFree(path);
    return folder;
}

void FileDiagnosticLog::write(std::string_view line) noexcept {
    try {
        const std::lock_guard lock(mutex_);
        // Taken inside the lock, so that the times in the file never run backwards.
        const std::string text = timestamp() + std::string(line);
        toDebugger(text);
        if (written_ + text.size() + 2 > maxBytes) {
            if (written_ < maxBytes)
                append(timestamp() + truncatedLine + "\r\n");
            written_ = maxBytes;
            return;
        }
        append(text + "\r\n");
    } catch (const std::exception&) {
        // No memory for the line, or no lock: the log is never a reason to fail.
    }
}

// Each line is handed to the system at once: a crash right after it keeps it in the file.
void FileDiagnosticLog::append(const std::string& bytes) noexcept {
    if (!file_)
        return;
    DWORD done = 0;
    if (!WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr)) {
        file_.reset(); // a full or vanished disk: the debugger output goes on alone
        return;
    }
    written_ += done;
}

std::string windowsVersion() {
    using GetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto getVersion = ntdll ? reinterpret_cast<GetVersionFunction>(
                                        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                                  : nullptr;
    if (!getVersion || getVersion(&info) != 0)
        return "Windows (Version unbekannt)";
    return "Windows " + std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) +
           " (Build " + std::to_string(info.dwBuildNumber) + ")";
}

} // namespace velmora::ui::win32
