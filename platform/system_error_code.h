#pragma once
// A system's own number for a failure, with the system it comes from: what support asks for, what the
// archive tool's result file carries, and what tells a passing hold by another program from a refusal.

#include <cstdint>

namespace velmora::platform {

enum class ErrorSystem { none, windows, posix };

struct SystemErrorCode {
    ErrorSystem system = ErrorSystem::none;
    std::uint32_t value = 0;

    friend bool operator==(const SystemErrorCode&, const SystemErrorCode&) = default;
};

// Whether the code says that another program holds the file for the moment: on Windows a sharing or
// lock violation, or the access denied a file opened without sharing its removal gets (virus scanners
// and indexers open new files so, for a moment).
constexpr bool HeldForAMoment(SystemErrorCode code) {
    return code.system == ErrorSystem::windows && (code.value == 5 || code.value == 32 || code.value == 33);
}

} // namespace velmora::platform
