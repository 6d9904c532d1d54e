#pragma once
// Fonts and brushes live as long as the windows that use them; each distinct one is made once.

#include "platform/win32/unique_handle.h"
#include "ui/font.h"

#include <windows.h>

#include <map>
#include <tuple>

namespace velmora::ui::win32 {

COLORREF toColorRef(Color color);

class GdiCache {
public:
    HFONT font(const Font& font);
    HBRUSH brush(Color color);

private:
    using FontKey = std::tuple<std::string, int, bool, bool, bool>;
    using GdiHandle = platform::UniqueHandle<HGDIOBJ, DeleteObject>;

    std::map<FontKey, GdiHandle> fonts_;
    std::map<COLORREF, GdiHandle> brushes_;
};

} // namespace velmora::ui::win32
