/*
 * Sizes and draws a label's caption inside the window that holds it. A self-sizing label gets its
 * bounds from its measured text; any other keeps its box, draws in a font fitted to it, and widens
 * only if even that font does not fit. Fitting runs on construction, on changes of text or font,
 * and on rescaling, before the base class hears of it. Measuring and painting share one set of
 * format flags.
 */
#include "ui/win32/label_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/selected_object.h"
#include "ui/win32/window_peer.h"

#include <algorithm>

namespace velmora::ui::win32 {

LabelPeer::LabelPeer(Label& label, GdiCache& gdi)
    : WindowlessPeer(label)
    , label_(label)
    , gdi_(gdi) {
    fitToText();
    WindowlessPeer::propertyChanged(Property::Bounds);
}

void LabelPeer::propertyChanged(Property what) {
    // New bounds matter only to a label with a fixed box; a self-sizing one takes its size from
    // its text.
    if (what == Property::Text || what == Property::Font || (what == Property::Bounds && !label_.autoSize()))
        fitToText();
    WindowlessPeer::propertyChanged(what);
}

void LabelPeer::fitToText() {
    if (!label_.autoSize()) {
        growToCaption();
        return;
    }
    const DpiScale scale = WindowPeer::of(label_).scale();
    WindowDc screen(nullptr);
    SelectedObject selected(screen.get(), gdi_.font(label_.font(), scale));
    const std::wstring text = platform::toWide(label_.text());
    // With word wrap the current width is kept and the text grows downwards; otherwise DT_CALCRECT
    // widens the empty rectangle to the text.
    RECT needed{0, 0, label_.wordWrap() ? scale.toNative(label_.width()) : 0, 0};
    DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &needed, format() | DT_CALCRECT);
    label_.autoSizedByPeer(scale.toDesignCovering({needed.right - needed.left, needed.bottom - needed.top}));
}

void LabelPeer::growToCaption() {
    if (label_.wordWrap() || label_.revealsText() || label_.text().empty() || !label_.parent())
        return;
    const DpiScale scale = WindowPeer::of(label_).scale();
    const Rect& b = label_.bounds();
    const SIZE room{scale.toNative(b.width), scale.toNative(b.height)};
    const CaptionFont fitted = fittedCaptionFont(gdi_, label_, scale, room, format());
    if (fitted.fits)
        return;
    // As far as the text needs at the smallest size, up to the next control to the right or the edge.
    int limit = label_.parent()->clientArea().width;
    for (const Control* other : label_.parent()->children()) {
        const Rect& o = other->bounds();
        // Only siblings that start at or beyond the right edge and share some of the label's
        // height limit it, hidden ones included.
        if (other != &label_ && o.left >= b.right() && o.top < b.bottom() && o.bottom() > b.top)
            limit = std::min(limit, o.left);
    }
    const int needed =
        scale.toDesignCovering(Size{captionExtent(fitted.font, label_, room, format()).cx, 0}).width;
    // With left 10, width 50, a need of 120 and a neighbour at 100, the label becomes 90 wide. It
    // never shrinks here.
    const int width = std::min(needed, limit - b.left);
    if (width > b.width)
        label_.autoSizedByPeer({width, b.height});
}

void LabelPeer::rescaled() {
    fitToText();
    WindowlessPeer::rescaled();
}

HFONT LabelPeer::captionFont() {
    return shownFont(nativeAreaInHolder(label_));
}

void LabelPeer::paint(HDC dc, const RECT& area) {
    if (label_.text().empty())
        return;
    const Font& font = label_.font();
    SelectedObject selected(dc, shownFont(area));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, label_.enabled() ? toColorRef(font.color) : GetSysColor(COLOR_GRAYTEXT));
    // DrawTextW takes a rectangle it may modify, so it gets a copy.
    RECT drawn = area;
    std::wstring text = platform::toWide(label_.text());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn, format());
}

HFONT LabelPeer::shownFont(const RECT& area) {
    const DpiScale scale = WindowPeer::of(label_).scale();
    // A label that sizes itself has grown to its text already; one that reveals its text shows it as
    // designed.
    if (label_.autoSize() || label_.revealsText())
        return gdi_.font(label_.font(), scale);
    const CaptionFont fitted =
        fittedCaptionFont(gdi_, label_, scale, {area.right - area.left, area.bottom - area.top}, format());
    fitLog_.note(label_, fitted);
    return fitted.font;
}

UINT LabelPeer::format() const {
    UINT format = DT_EXPANDTABS | DT_LEFT;
    // Without this flag the text breaks only at its own line ends.
    if (label_.wordWrap())
        format |= DT_WORDBREAK;
    return format;
}

} // namespace velmora::ui::win32
