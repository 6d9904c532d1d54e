#pragma once
// What an installation did, step by step, so that the player can be told exactly what failed and why.

#include <string>
#include <vector>

namespace velmora::install {

enum class StepKind {
    copy,     // a file of the package copied into the game folder
    backup,   // a game file saved before the copy replaced it
    import,   // a file queued for the archive tool
    leftover, // the temporary file of an interrupted copy, removed
};

struct InstallStep {
    StepKind kind = StepKind::copy;
    std::string source;      // full path
    std::string destination; // full path; for an import the archive's path is not known here: empty
    bool ok = true;
    std::string reason; // German, when it failed
};

struct InstallReport {
    std::vector<InstallStep> steps; // in the order they were done
};

// A failure as the player reads it: what was to be done, and why it did not happen.
struct InstallFailure {
    std::string what;
    std::string reason;

    friend bool operator==(const InstallFailure&, const InstallFailure&) = default;
};

std::vector<InstallFailure> failuresOf(const InstallReport& report);
// What the step was to do, in German ("Kopieren von … nach …").
std::string DescribeStep(const InstallStep& step);

} // namespace velmora::install
