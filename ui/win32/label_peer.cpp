#include "ui/win32/label_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/selected_object.h"

namespace velmora::ui::win32 {

LabelPeer::LabelPeer(Label& label, GdiCache& gdi)
    : WindowlessPeer(label)
    , label_(label)
    , gdi_(gdi) {}

void LabelPeer::paint(HDC dc, POINT origin) {
    if (label_.text().empty())
        return;
    const Font& font = label_.font();
    SelectedObject selected(dc, gdi_.font(font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, label_.enabled() ? toColorRef(font.color) : GetSysColor(COLOR_GRAYTEXT));
    UINT format = DT_EXPANDTABS;
    switch (label_.alignment()) {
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
    if (label_.wordWrap())
        format |= DT_WORDBREAK;
    const Rect& b = label_.bounds();
    RECT area{origin.x + b.left, origin.y + b.top, origin.x + b.right(), origin.y + b.bottom()};
    std::wstring text = platform::toWide(label_.text());
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
}

} // namespace velmora::ui::win32
