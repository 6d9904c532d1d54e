#pragma once

#include "ui/diagnostic_log.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmora::ui {

// A diagnostic log for tests: the lines go into a list the test owns, which outlives the log's owner.
class RecordingLog final : public DiagnosticLog {
public:
    explicit RecordingLog(std::vector<std::string>& lines)
        : lines_(lines) {}
    void write(std::string_view line) noexcept override {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }

private:
    std::mutex mutex_;
    std::vector<std::string>& lines_;
};

} // namespace velmora::ui
