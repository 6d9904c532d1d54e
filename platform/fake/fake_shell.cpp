/*
 * Answers start requests without running a program; every process it hands out shares one state
 * with the shell.
 */
#include "platform/fake/fake_shell.h"

namespace velmora::platform {

namespace {

class FakeProcess final : public StartedProcess {
public:
    explicit FakeProcess(std::shared_ptr<ProcessState> state)
        : state_(std::move(state)) {}
    ProcessState state() override { return *state_; }

private:
    std::shared_ptr<ProcessState> state_;
};

} // namespace

StartOutcome FakeShell::start(const ShellStart& request) {
    requests_.push_back(request);
    if (!failure_.empty())
        return {.started = false, .reason = failure_, .process = nullptr};
    // Runs before the process object exists, so state it changes is already there at the first
    // state() call.
    if (run_)
        run_(request);
    return {.started = true, .reason = {}, .process = std::make_unique<FakeProcess>(state_)};
}

} // namespace velmora::platform
