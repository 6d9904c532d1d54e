#pragma once
// Replacing a file whole, written once for every file layer: the new bytes go to a temporary file beside
// it (its name followed by temporarySuffix), are flushed, and the temporary file is renamed onto it, so a
// file under its name is always whole. A layer supplies the system calls on its own handles; where a
// folder must be flushed too, its rename does that.

#include "platform/system_error_code.h"

#include <optional>
#include <string>

namespace velmora::platform {

enum class ReplaceStage { createTemporary, write, flush, rename };

struct ReplaceFailure {
    ReplaceStage stage = ReplaceStage::createTemporary;
    SystemErrorCode code;
};

// The system calls of one replace. Each returns the code of its failure, or nothing when it succeeded.
class ReplaceCalls {
public:
    virtual ~ReplaceCalls() = default;
    // Creates the temporary file, or empties the one a run cut short left, open for writing.
    virtual std::optional<SystemErrorCode> createTemporary() = 0;
    virtual std::optional<SystemErrorCode> writeTemporary() = 0;
    // Flushes the temporary file to the device and closes it.
    virtual std::optional<SystemErrorCode> flushTemporary() = 0;
    virtual std::optional<SystemErrorCode> renameOntoTarget() = 0;
    // Closes the temporary file if it is open and removes it; a failure here is not reported, since the
    // first one is the one that counts and the installer's next run removes what is left.
    virtual void removeTemporary() = 0;
};

// Runs the calls in order; on any failure the temporary file goes and the target stays as it was. A
// creation or a rename refused because another program holds the file for a moment is tried again, a
// few times within a tenth of a second.
std::optional<ReplaceFailure> ReplaceWhole(ReplaceCalls& calls);

// The stage in German, for messages: "beim Anlegen der neuen Datei" …
const char* ReplaceStageWords(ReplaceStage stage);

} // namespace velmora::platform
