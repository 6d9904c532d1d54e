#pragma once
// The diagnostic log on disk: Velmora.log in the player's local application data (never the program's
// folder, which may be read-only). Each run starts a new file and keeps the one before as
// Velmora.vorher.log, so the log stays bounded while the last two runs can be sent. Every line goes to
// the debugger output too.

#include "platform/win32/kernel_handle.h"
#include "ui/diagnostic_log.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace velmora::ui::win32 {

class FileDiagnosticLog final : public DiagnosticLog {
public:
    // A run writes at most this much; the rest of it goes to the debugger output only.
    static constexpr std::uint64_t maxBytes = 1024 * 1024;

    // `folder` is made when it is missing; a log that cannot be opened writes to the debugger only.
    explicit FileDiagnosticLog(const std::wstring& folder);
    // %LOCALAPPDATA%\Velmora, or empty when the system does not say where that is.
    static std::wstring playerFolder();

    void write(std::string_view line) noexcept override;

private:
    void append(const std::string& bytes) noexcept;

    // Lines of several threads neither interleave nor overrun the bound.
    std::mutex mutex_;
    platform::KernelHandle file_;
    std::uint64_t written_ = 0;
};

// The system's version as "Windows <major>.<minor> (Build <n>)", as the system reports it to programs
// that are not deceived by compatibility shims.
std::string windowsVersion();

} // namespace velmora::ui::win32
