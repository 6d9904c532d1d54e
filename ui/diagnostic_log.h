#pragma once
// The diagnostic log a player can send with a bug report: what the program did and every system failure
// it met. Writing to it never fails the program; a log that cannot be written just loses the line. Any
// thread may write (a worker logs its steps where they happen), and each line stays whole.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::ui {

class DiagnosticLog {
public:
    DiagnosticLog() = default;
    DiagnosticLog(const DiagnosticLog&) = delete;
    DiagnosticLog& operator=(const DiagnosticLog&) = delete;
    virtual ~DiagnosticLog() = default;

    // One line of UTF-8 text without its line end.
    virtual void write(std::string_view line) noexcept = 0;
};

// Where lines go when nobody reads them (a window set without a log file).
class DiscardedLog final : public DiagnosticLog {
public:
    void write(std::string_view) noexcept override {}
};

// The line of a failed system call: the call, what it was for, the system's code and its German reason.
inline std::string systemFailureLine(std::string_view call, std::string_view purpose, std::uint32_t code,
                                     std::string_view reason) {
    return "Systemfehler: " + std::string(call) + " (" + std::string(purpose) + "), Code " +
           std::to_string(code) + ": " + std::string(reason);
}

} // namespace velmora::ui
