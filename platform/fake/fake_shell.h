#pragma once
// A shell that starts nothing: it records each request and answers as the test set it up. The state of
// a "started" program is shared with the test, which lets it run or end at will.

#include "platform/shell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {

class FakeShell final : public Shell {
public:
    // The next starts fail with this reason; empty: they succeed.
    void failStarts(std::string reason) { failure_ = std::move(reason); }
    // The state every program started so far and from now on reports.
    ProcessState& programState() { return *state_; }

    const std::vector<ShellStart>& requests() const { return requests_; }
    // Called at each start that succeeds, as the program would begin its work.
    void onStart(std::function<void(const ShellStart&)> run) { run_ = std::move(run); }

    StartOutcome start(const ShellStart& request) override;

private:
    std::string failure_;
    std::shared_ptr<ProcessState> state_ = std::make_shared<ProcessState>(ProcessState{true, 0, {}});
    std::vector<ShellStart> requests_;
    std::function<void(const ShellStart&)> run_;
};

} // namespace velmora::platform
