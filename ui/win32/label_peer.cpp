#include "ui/win32/label_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/selected_object.h"
#include "ui/win32/window_peer.h"

namespace velmora::ui::win32 {

LabelPeer::LabelPeer(Label& label, GdiCache& gdi)
    : WindowlessPeer(label)
    , label_(label)
    , gdi_(gdi) {
    fitToText();
    WindowlessPeer::propertyChanged(Property::Bounds);
}

void LabelPeer::propertyChanged(Property what) {
    if (what == Property::Text || what == Property::Font)
        fitToText();
    WindowlessPeer::propertyChanged(what);
}

void LabelPeer::fitToText() {
    if (!label_.autoSize())
        return;
    const DpiScale scale = WindowPeer::of(label_).scale();
    WindowDc screen(nullptr);
    SelectedObject selected(screen.get(), gdi_.font(label_.font(), scale));
    const std::wstring text = platform::toWide(label_.text());
    RECT needed{0, 0, label_.wordWrap() ? scale.toNative(label_.width()) : 0, 0};
    DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &needed, format() | DT_CALCRECT);
    label_.autoSizedByPeer(scale.toDesignCovering({needed.right - needed.left, needed.bottom - needed.top}));
}

void LabelPeer::rescaled() {
    fitToText();
    WindowlessPeer::rescaled();
}

void LabelPeer::paint(HDC dc, const RECT& area) {
    if (label_.text().empty())
        return;
    const Font& font = label_.font();
    SelectedObject selected(dc, gdi_.font(font, WindowPeer::of(label_).scale()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, label_.enabled() ? toColorRef(font.color) : GetSysColor(COLOR_GRAYTEXT));
    RECT drawn = area;
    std::wstring text = platform::toWide(label_.text());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn, format());
}

UINT LabelPeer::format() const {
    UINT format = DT_EXPANDTABS | DT_LEFT;
    if (label_.wordWrap())
        format |= DT_WORDBREAK;
    return format;
}

} // namespace velmora::ui::win32
