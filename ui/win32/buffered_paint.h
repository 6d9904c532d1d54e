#pragma once
// An off-screen copy of the painted area, so that a repaint never flickers.

#include "ui/win32/device_contexts.h"
#include "ui/win32/gdi_handles.h"
#include "ui/win32/selected_object.h"

#include <windows.h>

namespace velmora::ui::win32 {

// Drawing goes to a memory bitmap of the target's size; the destructor copies the area onto the target.
class BufferedPaint {
public:
    BufferedPaint(HDC target, const RECT& area);
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    ~BufferedPaint();

    // Coordinates on this context are the target's.
    HDC dc() const { return memory_.get(); }

private:
    HDC target_;
    RECT area_;
    MemoryDc memory_;
    BitmapHandle bitmap_;
    // Released first: the bitmap leaves the context before either is deleted.
    SelectedObject selection_;
};

inline BufferedPaint::BufferedPaint(HDC target, const RECT& area)
    : target_(target)
    , area_(area)
    , memory_(CreateCompatibleDC(target))
    , bitmap_(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top))
    , selection_(memory_.get(), bitmap_.get()) {
    SetViewportOrgEx(memory_.get(), -area.left, -area.top, nullptr);
}

inline BufferedPaint::~BufferedPaint() {
    BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, memory_.get(),
           area_.left, area_.top, SRCCOPY);
}

} // namespace velmora::ui::win32
