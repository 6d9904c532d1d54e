#pragma once
// Pictures to and from device-independent bitmaps of 32 bits, top row first, as the model keeps them.

#include "ui/picture.h"
#include "ui/win32/gdi_handles.h"
#include "ui/win32/selected_object.h"

#include <windows.h>

namespace velmora::ui::win32 {

BITMAPINFO topDownBitmapInfo(int width, int height);

// A bitmap selected into its own memory context, whose pixels the program can read and write.
class DibCanvas {
public:
    DibCanvas(HDC compatible, int width, int height);
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return memory_.get(); }
    Picture toPicture() const;

private:
    int width_;
    int height_;
    MemoryDc memory_;
    void* bits_ = nullptr;
    BitmapHandle bitmap_;
    // Released first: the bitmap leaves the context before either is deleted.
    SelectedObject selection_;
};

// Copies the picture onto the context: stretched over `to`, or (`to` as large as the picture) one to one.
// Returns whether the system drew it (nothing to draw counts as drawn); the last error tells why not.
[[nodiscard]] bool drawPicture(HDC dc, const Picture& picture, const RECT& to);

} // namespace velmora::ui::win32
