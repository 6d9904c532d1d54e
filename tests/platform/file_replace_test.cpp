// The one replace every file layer uses: its order of calls, what a failure leaves, and the short retry
// while another program holds the new file for a moment (a virus scanner, an indexer).

#include "platform/file_replace.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

// A sharing violation is the one code in the table that the replace answers by trying the same
// step again. The other two codes end it at once.
constexpr SystemErrorCode sharingViolation{ErrorSystem::windows, 32};
constexpr SystemErrorCode diskFull{ErrorSystem::windows, 112};
// The error system is part of the code: 13 means access denied only among the POSIX numbers, so
// the pair has to be compared, not the bare number.
constexpr SystemErrorCode posixDenied{ErrorSystem::posix, 13};

// Calls that fail as told: each step's failures in turn, then success.
class ScriptedCalls final : public ReplaceCalls {
public:
    // A step is keyed by the very name its override passes to next(). A key spelled otherwise
    // would never be looked up, and that step would simply succeed.
    explicit ScriptedCalls(std::map<std::string, std::vector<SystemErrorCode>> failures)
        : failures_(std::move(failures)) {}

    std::optional<SystemErrorCode> createTemporary() override { return next("create"); }
    std::optional<SystemErrorCode> writeTemporary() override { return next("write"); }
    std::optional<SystemErrorCode> flushTemporary() override { return next("flush"); }
    std::optional<SystemErrorCode> renameOntoTarget() override { return next("rename"); }
    // Returns nothing, so a failing removal cannot be scripted. It is logged so that the table can
    // show when cleaning up happens and when it does not.
    void removeTemporary() override { calls.push_back("remove"); }

    std::vector<std::string> calls;

private:
    // Logs the step before deciding its result, so failed tries are in the log too. With two
    // failures listed for "rename", the first two calls return them and the third returns nullopt.
    std::optional<SystemErrorCode> next(const std::string& step) {
        calls.push_back(step);
        // For a step without scripted failures operator[] adds an empty list, which then counts as
        // success.
        std::vector<SystemErrorCode>& left = failures_[step];
        if (left.empty())
            return std::nullopt;
        const SystemErrorCode code = left.front();
        left.erase(left.begin());
        return code;
    }

    std::map<std::string, std::vector<SystemErrorCode>> failures_;
};

struct ReplaceCase {
    const char* what;
    std::map<std::string, std::vector<SystemErrorCode>> failures;
    std::vector<std::string> calls;
    // Empty when the replace is expected to succeed.
    std::optional<ReplaceStage> failedAt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReplaceCase. Failures then show the case's text.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.what;
}

class FileReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(FileReplaceTest, RunsTheStepsRetriesAMomentsHoldAndCleansUp) {
    ScriptedCalls calls(GetParam().failures);
    const std::optional<ReplaceFailure> failure = ReplaceWhole(calls);
    // Comparing the whole log checks the order, the number of tries and the clean-up in one go.
    EXPECT_EQ(calls.calls, GetParam().calls);
    // Must be an ASSERT: the stage below is dereferenced only because both sides are known to
    // agree.
    ASSERT_EQ(failure.has_value(), GetParam().failedAt.has_value());
    if (failure) {
        EXPECT_EQ(failure->stage, *GetParam().failedAt);
    }
}

// Five holds use up every try: the expected log has five renames, then the removal and no sixth
// rename.
const std::vector<SystemErrorCode> heldFiveTimes(5, sharingViolation);

INSTANTIATE_TEST_SUITE_P(
    Table, FileReplaceTest,
    ::testing::Values(ReplaceCase{"all well", {}, {"create", "write", "flush", "rename"}, std::nullopt},
                      ReplaceCase{"the rename held twice, then free",
                                  {{"rename", {sharingViolation, sharingViolation}}},
                                  {"create", "write", "flush", "rename", "rename", "rename"},
                                  std::nullopt},
                      ReplaceCase{"the new file held at its creation once",
                                  {{"create", {sharingViolation}}},
                                  {"create", "create", "write", "flush", "rename"},
                                  std::nullopt},
                      ReplaceCase{"the rename held for longer than the retries",
                                  {{"rename", heldFiveTimes}},
                                  {"create", "write", "flush", "rename", "rename", "rename", "rename",
                                   "rename", "remove"},
                                  ReplaceStage::rename},
                      ReplaceCase{"a full disk at the write is no hold",
                                  {{"write", {diskFull}}},
                                  {"create", "write", "remove"},
                                  ReplaceStage::write},
                      ReplaceCase{"a failed flush",
                                  {{"flush", {diskFull}}},
                                  {"create", "write", "flush", "remove"},
                                  ReplaceStage::flush},
                      ReplaceCase{"a POSIX refusal is no hold",
                                  {{"rename", {posixDenied}}},
                                  {"create", "write", "flush", "rename", "remove"},
                                  ReplaceStage::rename}));

} // namespace
} // namespace velmora::platform
