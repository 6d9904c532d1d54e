#pragma once
// Fonts and brushes live as long as the windows that use them; each distinct one is made once.

#include "ui/font.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/gdi_handles.h"

#include <windows.h>

#include <map>
#include <tuple>

namespace velmora::ui::win32 {

COLORREF toColorRef(Color color);

class GdiCache {
public:
    // The font at the window's dpi: its designed character height scaled.
    HFONT font(const Font& font, const DpiScale& scale);
    // The font at a character height in the screen's pixels.
    HFONT font(const Font& font, int nativeHeight);
    HBRUSH brush(Color color);

private:
    using FontKey = std::tuple<std::string, int, bool, bool, bool>;

    std::map<FontKey, FontHandle> fonts_;
    std::map<COLORREF, BrushHandle> brushes_;
};

} // namespace velmora::ui::win32
