#pragma once
// The whole check behind the window's button: it reads every fact, writes the value cells one by one
// with the window's pauses between them, and then the verdicts. A row whose fact was not found keeps its
// earlier text where the rules say so (the graphics card); rows without a rule never get a verdict.

#include "compat/check_rows.h"
#include "compat/system_services.h"

#include <cstdint>
#include <string_view>

namespace velmora::compat {

// Where the check writes: the window's table, or a record of it in tests.
class CheckTableWriter {
public:
    virtual ~CheckTableWriter() = default;
    virtual void writeValue(CheckRow row, std::string_view text) = 0;
    virtual void writeVerdict(CheckRow row, std::string_view text) = 0;
    // The whole MHz of the measurement, which the window keeps between checks.
    virtual void holdWholeMhz(std::int32_t wholeMhz) = 0;
    // The window's own pause between two rows (holding the user-interface thread).
    virtual void pause(unsigned milliseconds) = 0;
};

void RunCompatibilityCheck(const SystemServices& services, CheckTableWriter& table);

} // namespace velmora::compat
