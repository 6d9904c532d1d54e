/*
 * Measures captions with the real font and looks for the largest character height at which one
 * fits its box. Measuring goes through DrawTextW with the format used for drawing, so wrapping and
 * prefix characters count alike in both. CaptionFitLog remembers the last height it reported, so
 * that repeated fitting does not fill the log.
 */
#include "ui/win32/caption_fit.h"

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/selected_object.h"
#include "ui/window.h"

#include <string>

namespace velmora::ui::win32 {

namespace {

SIZE measured(HDC dc, HFONT font, const std::wstring& text, SIZE room, UINT format) {
    if (text.empty())
        return {0, 0};
    SelectedObject selected(dc, font);
    // Without DT_WORDBREAK the starting width does not matter, as DT_CALCRECT widens the rectangle
    // to the line. With it the text wraps at the room's width and the rectangle grows downwards.
    RECT r{0, 0, (format & DT_WORDBREAK) ? room.cx : 0, 0};
    // The ellipsis flags are taken out so that the full text is measured and not a shortened one.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              (format & ~static_cast<UINT>(DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) |
                  DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace

SIZE captionExtent(HFONT font, const Control& control, SIZE room, UINT format) {
    const WindowDc screen(nullptr);
    return screen ? measured(screen.get(), font, platform::toWide(control.text()), room, format) : SIZE{0, 0};
}

CaptionFont fittedCaptionFont(GdiCache& gdi, const Control& control, const DpiScale& scale, SIZE room,
                              UINT format) {
    const Font& font = control.font();
    const int designed = scale.fontHeight(font.pixelHeight);
    CaptionFont fitted{gdi.font(font, designed), designed, designed, true};
    if (control.text().empty())
        return fitted;
    const WindowDc screen(nullptr);
    if (!screen)
        return fitted; // not measurable: drawn as designed
    const std::wstring text = platform::toWide(control.text());
    const int smallest = smallestFittedHeight(designed);
    // Going down from the design makes the first height that fits the largest one. A design of 20
    // pixels tries 20, 19, 18 and 17, since (20 * 85 + 99) / 100 is 17. If none fits, the last try
    // stays in fitted with fits false.
    for (int height = designed; height >= smallest; --height) {
        const HFONT candidate = gdi.font(font, height);
        const SIZE needed = measured(screen.get(), candidate, text, room, format);
        // A single line is cut only at its end; its height has the font's leading, which a box designed
        // for the text alone need not hold.
        const bool highEnough = !(format & DT_WORDBREAK) || needed.cy <= room.cy;
        fitted = {candidate, height, designed, needed.cx <= room.cx && highEnough};
        if (fitted.fits)
            return fitted;
    }
    return fitted;
}

// A result of 0 means that the font could not be measured.
int lineHeight(HFONT font) {
    const WindowDc screen(nullptr);
    TEXTMETRICW metrics{};
    if (!screen)
        return 0;
    SelectedObject selected(screen.get(), font);
    return GetTextMetricsW(screen.get(), &metrics) ? metrics.tmHeight : 0;
}

// DT_NOPREFIX counts an ampersand as a character of its own instead of an underline mark.
int lineWidth(HFONT font, const std::string& text) {
    const WindowDc screen(nullptr);
    return screen
               ? measured(screen.get(), font, platform::toWide(text), {0, 0}, DT_SINGLELINE | DT_NOPREFIX).cx
               : 0;
}

void CaptionFitLog::note(Control& control, const CaptionFont& fitted) {
    note(control, fitted, control.text());
}

void CaptionFitLog::note(Control& control, const CaptionFont& fitted, const std::string& shown) {
    if (fitted.height == fitted.designedHeight && fitted.fits) {
        // Forgetting the height lets a later shrinking to the same size be logged again.
        logged_ = 0;
        return;
    }
    if (fitted.height == logged_)
        return;
    // Set before the line is built, so a line that fails for lack of memory is not tried again at
    // this height.
    logged_ = fitted.height;
    try {
        std::string line =
            "Beschriftung " + control.window().name() + "." + control.name() + " \"" + shown + "\" ";
        line += fitted.fits ? "verkleinert: " + std::to_string(fitted.designedHeight) + " → " +
                                  std::to_string(fitted.height) + " px"
                            : "passt auch mit " + std::to_string(fitted.height) + " statt " +
                                  std::to_string(fitted.designedHeight) + " px nicht";
        control.window().application().log().write(line);
    } catch (const std::exception&) {
        // No memory for the line: the log is never a reason to fail.
    }
}

} // namespace velmora::ui::win32
