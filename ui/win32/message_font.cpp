#include "ui/win32/message_font.h"

#include "platform/win32/system_failure.h"

#include <stdexcept>

namespace velmora::ui::win32 {

FontHandle createMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        throw platform::systemFailure("Die Schrift für Meldungen ist nicht bekannt");
    }
    FontHandle font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (!font) {
        throw std::runtime_error("Die Schrift für Meldungen konnte nicht angelegt werden");
    }
    return font;
}

} // namespace velmora::ui::win32
