// The two probes that read a name from a fixed machine key.

#include "compat/registry_text.h"
#include "compat/system_probes.h"

#include <charconv>
#include <string_view>

namespace velmora::compat {

namespace {

using platform::RegistryAccess;

constexpr std::string_view windows10 = "Windows 10";
// Windows 11 keeps "Windows 10" in its product name; its builds start here.
constexpr unsigned firstWindows11Build = 22000;

// Accepts only text that is a number from end to end: "22631" passes, "19045" is too low, and
// "22000.1" fails because parsing stops at the dot. Empty or overflowing text sets the error and
// counts as not Windows 11.
bool isWindows11Build(std::string_view buildNumber) {
    unsigned build = 0;
    const auto [end, error] =
        std::from_chars(buildNumber.data(), buildNumber.data() + buildNumber.size(), build);
    return error == std::errc() && end == buildNumber.data() + buildNumber.size() &&
           build >= firstWindows11Build;
}

// Only the matched words are exchanged, so the edition survives: "Windows 10 Pro" with build 22631
// becomes "Windows 11 Pro". A name without "Windows 10" is returned unchanged, however high the
// build.
std::string withWindows11Name(std::string productName, std::string_view buildNumber) {
    const std::size_t at = productName.find(windows10);
    if (at != std::string::npos && isWindows11Build(buildNumber)) {
        productName.replace(at, windows10.size(), "Windows 11");
    }
    return productName;
}

} // namespace

// The platform decides which key holds the name; Win32s is answered without the registry. An
// unknown platform or a key that does not open gives an empty text.
std::string GetWindowsVersionText(const platform::SystemInformation& system, platform::Registry& registry) {
    std::string_view keyPath;
    switch (system.platformId()) {
    case platform::platformWin32s:
        return "Windows 3.1";
    case platform::platformWindows9x:
        keyPath = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
        break;
    case platform::platformWindowsNt:
        keyPath = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
        break;
    default:
        return {};
    }
    const auto key = registry.openLocalMachineKey(keyPath, RegistryAccess::read);
    if (!key) {
        return {};
    }
    return withWindows11Name(readText(*key, "ProductName"), readText(*key, "CurrentBuildNumber"));
}

// Reads the entry of processor 0 alone, which stands for the whole machine. Platforms other than
// 9x and NT get an empty text before the registry is touched.
std::string GetProcessorNameText(const platform::SystemInformation& system, platform::Registry& registry) {
    const std::uint32_t platformId = system.platformId();
    if (platformId != platform::platformWindows9x && platformId != platform::platformWindowsNt) {
        return {};
    }
    const auto key = registry.openLocalMachineKey("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                                  RegistryAccess::read);
    return key ? readText(*key, "ProcessorNameString") : std::string();
}

} // namespace velmora::compat
