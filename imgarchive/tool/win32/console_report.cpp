// A Windows console shows UTF-16 through WriteConsoleW whatever its code page; redirected output (a pipe,
// a file) gets the UTF-8 bytes.

#include "imgarchive/tool/console.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <string>

namespace velmora::imgarchive {
namespace {

class Win32ConsoleReport final : public Report {
public:
    void line(std::string_view text) override {
        const std::string bytes = std::string(text) + "\r\n";
        DWORD written = 0;
        if (isConsole_) {
            const std::wstring wide = platform::toWide(bytes);
            WriteConsoleW(output_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        } else {
            WriteFile(output_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        }
    }

private:
    static bool isConsole(HANDLE output) {
        DWORD mode = 0;
        return GetConsoleMode(output, &mode) != 0;
    }

    HANDLE output_ = GetStdHandle(STD_OUTPUT_HANDLE);
    // Asked once: under Wine each question is a round trip to its server, and a script prints a line a
    // command.
    bool isConsole_ = isConsole(output_);
};

} // namespace

std::unique_ptr<Report> makeConsoleReport() {
    return std::make_unique<Win32ConsoleReport>();
}

} // namespace velmora::imgarchive
