/*
 * Runs the steps of a file replacement in a fixed order and stops at the first failure, reporting
 * its stage and code. Creation and rename go through a retry loop; writing and flushing get one
 * try each.
 */
#include "platform/file_replace.h"

#include <chrono>
#include <thread>

namespace velmora::platform {
namespace {

constexpr int attemptsWhileHeld = 5;
constexpr auto pauseWhileHeld = std::chrono::milliseconds(20);

// Runs `call` until it succeeds, fails for good, or has been refused for a moment often enough.
template <typename Call> std::optional<SystemErrorCode> retriedWhileHeld(Call call) {
    // This first call counts as attempt 1, so a file that stays held gets five calls with four
    // pauses, 80 ms of waiting in all. Any other failure returns at once.
    std::optional<SystemErrorCode> failure = call();
    for (int attempt = 1; failure && HeldForAMoment(*failure) && attempt < attemptsWhileHeld; ++attempt) {
        std::this_thread::sleep_for(pauseWhileHeld);
        failure = call();
    }
    return failure;
}

} // namespace

std::optional<ReplaceFailure> ReplaceWhole(ReplaceCalls& calls) {
    const auto fail = [&calls](ReplaceStage stage, SystemErrorCode code) {
        // Also runs when the creation itself failed, so removeTemporary must cope with a file that
        // was never opened.
        calls.removeTemporary();
        return std::optional(ReplaceFailure{stage, code});
    };
    if (const auto failure = retriedWhileHeld([&] { return calls.createTemporary(); }))
        return fail(ReplaceStage::createTemporary, *failure);
    if (const auto failure = calls.writeTemporary())
        return fail(ReplaceStage::write, *failure);
    if (const auto failure = calls.flushTemporary())
        return fail(ReplaceStage::flush, *failure);
    // The rename comes last because it is the step that touches the target; until then the old
    // file stands unchanged.
    if (const auto failure = retriedWhileHeld([&] { return calls.renameOntoTarget(); }))
        return fail(ReplaceStage::rename, *failure);
    return std::nullopt;
}

const char* ReplaceStageWords(ReplaceStage stage) {
    switch (stage) {
    case ReplaceStage::createTemporary:
        return "beim Anlegen der neuen Datei";
    case ReplaceStage::write:
        return "beim Schreiben der neuen Datei";
    case ReplaceStage::flush:
        return "beim Sichern der neuen Datei auf den Datenträger";
    case ReplaceStage::rename:
        return "beim Ersetzen der alten Datei durch die neue";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace velmora::platform
