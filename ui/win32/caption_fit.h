#pragma once
// Captions that the font the system really gives (under Wine a wider substitute) would cut: drawn a little
// smaller instead, never below 85 % of the designed size. Where the design fits, nothing changes.

#include "ui/control.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/gdi_cache.h"

#include <windows.h>

#include <string>

namespace velmora::ui::win32 {

// What a control kind draws beside its caption: a button's edges, a check box's mark and the gap after
// it, in the design's pixels.
inline constexpr int buttonEdges = 8;
inline constexpr int checkMarkAndGap = 16;

struct CaptionFont {
    HFONT font = nullptr;
    int height = 0;         // the character height drawn, in the screen's pixels
    int designedHeight = 0; // the design's scaled
    bool fits = true;       // false where even the smallest allowed size cuts it
};

// The smallest character height a caption designed at `designed` pixels may be drawn at: 85 % of it.
constexpr int smallestFittedHeight(int designed) {
    return (designed * 85 + 99) / 100;
}

// The extent of the control's caption in a font, drawn with `format` (wrapped at `room`'s width with
// DT_WORDBREAK), in the screen's pixels.
SIZE captionExtent(HFONT font, const Control& control, SIZE room, UINT format);

// The largest character height, from the design's scaled down to 85 % of it, at which the control's
// caption drawn with `format` (DT_WORDBREAK: wrapped at the room's width) fits `room`, in the screen's
// pixels; the smallest where none does.
CaptionFont fittedCaptionFont(GdiCache& gdi, const Control& control, const DpiScale& scale, SIZE room,
                              UINT format);

// The height of a line of text in the font, in the screen's pixels: what a list line needs at least.
int lineHeight(HFONT font);

// The width of one line of text drawn in the font, in the screen's pixels.
int lineWidth(HFONT font, const std::string& text);

// Logs, once per size, a caption drawn smaller than designed or cut all the same.
class CaptionFitLog {
public:
    // `shown` names what was fitted where the control has no caption of its own (a tree's lines).
    void note(Control& control, const CaptionFont& fitted);
    void note(Control& control, const CaptionFont& fitted, const std::string& shown);

private:
    int logged_ = 0;
};

} // namespace velmora::ui::win32
