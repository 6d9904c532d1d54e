#pragma once
// Starting programs through the system shell, and watching a started one without waiting for it.

#include <cstdint>
#include <memory>
#include <string>

namespace velmora::platform {

struct ProcessState {
    bool running = false;
    std::uint32_t exitCode = 0; // meaningful once it is not running and known
    // Empty when the state is known; otherwise the failed call and the system's German reason: nobody
    // knows whether the program still runs or how it ended.
    std::string unknownBecause;
};

// A started program. Releasing the object releases the system's handle, not the program.
class StartedProcess {
public:
    StartedProcess() = default;
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;
    virtual ~StartedProcess() = default;

    // Answers at once, never waits.
    virtual ProcessState state() = 0;
};

struct ShellStart {
    std::string program;            // path of the program file (UTF-8)
    std::string parameters;         // its command line after the program, already quoted
    std::string workingFolder;      // empty: the caller's current folder
    std::uintptr_t ownerWindow = 0; // the window that owns any message the shell shows; 0 for none
};

struct StartOutcome {
    bool started = false;
    std::string reason;                      // the system's reason in German when it did not start
    std::unique_ptr<StartedProcess> process; // may be null even when started: the shell gave no handle
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the program with the default verb, shown normally.
    virtual StartOutcome start(const ShellStart& request) = 0;
};

} // namespace velmora::platform
