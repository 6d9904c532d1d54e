#include "ui/win32/gdi_cache.h"

#include "platform/win32/wide_string.h"

#include <stdexcept>

namespace velmora::ui::win32 {

COLORREF toColorRef(Color color) {
    switch (color.kind) {
    case Color::Kind::Rgb:
        return color.bgr;
    case Color::Kind::WindowBackground:
        return GetSysColor(COLOR_WINDOW);
    case Color::Kind::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case Color::Kind::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    return color.bgr;
}

HFONT GdiCache::font(const Font& font, const DpiScale& scale) {
    return this->font(font, scale.fontHeight(font.pixelHeight));
}

HFONT GdiCache::font(const Font& font, int height) {
    FontKey key{font.face, height, font.bold, font.italic, font.underline};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        // A negative height asks for the character height, which is what the designs give.
        HFONT made =
            CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, platform::toWide(font.face).c_str());
        if (!made)
            throw std::runtime_error("Die Schrift " + font.face + " konnte nicht angelegt werden.");
        found = fonts_.emplace(std::move(key), FontHandle(made)).first;
    }
    return found->second.get();
}

HBRUSH GdiCache::brush(Color color) {
    const COLORREF value = toColorRef(color);
    auto found = brushes_.find(value);
    if (found == brushes_.end()) {
        HBRUSH made = CreateSolidBrush(value);
        if (!made)
            throw std::runtime_error("Ein Pinsel konnte nicht angelegt werden.");
        found = brushes_.emplace(value, BrushHandle(made)).first;
    }
    return found->second.get();
}

} // namespace velmora::ui::win32
