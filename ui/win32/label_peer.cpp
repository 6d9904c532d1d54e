#include "ui/win32/label_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/selected_object.h"

namespace velmora::ui::win32 {

LabelPeer::LabelPeer(Label& label, HWND canvas)
    : NativePeer(label)
    , label_(label)
    , canvas_(canvas)
    , painted_(label.bounds()) {
    invalidate(painted_);
}

void LabelPeer::invalidate(const Rect& r) const {
    const RECT area{r.left, r.top, r.right(), r.bottom()};
    InvalidateRect(canvas_, &area, TRUE);
}

void LabelPeer::propertyChanged(Property what) {
    if (what == Property::Cursor || what == Property::Focus)
        return;
    invalidate(painted_);
    painted_ = label_.bounds();
    invalidate(painted_);
}

void LabelPeer::paint(const Label& label, HDC dc, GdiCache& gdi) {
    if (!label.showing() || label.text().empty())
        return;
    const Font& font = label.font();
    SelectedObject selected(dc, gdi.font(font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, label.enabled() ? toColorRef(font.color) : GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_EXPANDTABS;
    switch (label.alignment()) {
    case Alignment::Left:
        format |= DT_LEFT;
        break;
    case Alignment::Center:
        format |= DT_CENTER;
        break;
    case Alignment::Right:
        format |= DT_RIGHT;
        break;
    }
    if (label.wordWrap())
        format |= DT_WORDBREAK;
    const Rect& b = label.bounds();
    RECT area{b.left, b.top, b.right(), b.bottom()};
    std::wstring text = platform::toWide(label.text());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
}

} // namespace velmora::ui::win32
