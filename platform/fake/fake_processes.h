#pragma once
// A process list that is whatever the test says it is.

#include "platform/processes.h"

#include <utility>

namespace velmora::platform {

class FakeProcesses final : public Processes {
public:
    explicit FakeProcesses(ProcessSnapshot snapshot)
        : snapshot_(std::move(snapshot)) {}
    void setSnapshot(ProcessSnapshot snapshot) { snapshot_ = std::move(snapshot); }
    ProcessSnapshot snapshot() override { return snapshot_; }

private:
    ProcessSnapshot snapshot_;
};

} // namespace velmora::platform
