#pragma once
// Owners of the GDI objects the peers and the boxes create; each is released exactly once.

#include "platform/win32/unique_handle.h"

#include <windows.h>

namespace velmora::ui::win32 {

using FontHandle = platform::UniqueHandle<HFONT, DeleteObject>;
using BrushHandle = platform::UniqueHandle<HBRUSH, DeleteObject>;
using BitmapHandle = platform::UniqueHandle<HBITMAP, DeleteObject>;
using MemoryDc = platform::UniqueHandle<HDC, DeleteDC>;

} // namespace velmora::ui::win32
