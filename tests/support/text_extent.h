#pragma once
// What the system measures for a text in a font: the size a label needs to show it whole.

#include "platform/win32/wide_string.h"

#include <windows.h>

#include <string>

namespace velmora::testing {

// The text's extent in the font of that face and character height; with a wrap width, the text broken
// into lines of at most that width.
inline SIZE textExtent(const wchar_t* face, int pixelHeight, const std::string& text, int wrapWidth = 0) {
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ old = SelectObject(screen, font);
    const std::wstring wide = platform::toWide(text);
    RECT needed{0, 0, wrapWidth, 0};
    DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &needed,
              DT_CALCRECT | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0));
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

} // namespace velmora::testing
