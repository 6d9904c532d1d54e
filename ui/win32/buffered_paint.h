#pragma once
// An off-screen copy of the painted area, so that a repaint never flickers.

#include "ui/control.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/gdi_handles.h"
#include "ui/win32/selected_object.h"

#include <windows.h>

namespace velmora::ui::win32 {

// Drawing goes to a memory bitmap of the target's size; the destructor copies the area onto the target.
// Without memory for the bitmap the drawing goes straight onto the target: it may flicker, but it shows.
// Failures go to the log of `owner`, the control being painted.
class BufferedPaint {
public:
    BufferedPaint(HDC target, const RECT& area, Control& owner);
    BufferedPaint(const BufferedPaint&) = delete;
    BufferedPaint& operator=(const BufferedPaint&) = delete;
    ~BufferedPaint();

    // Coordinates on this context are the target's.
    HDC dc() const { return buffered() ? memory_.get() : target_; }
    bool buffered() const { return memory_ && bitmap_; }

private:
    HDC target_;
    Control& owner_;
    RECT area_;
    MemoryDc memory_;
    BitmapHandle bitmap_;
    // Released first: the bitmap leaves the context before either is deleted.
    SelectedObject selection_;
};

inline BufferedPaint::BufferedPaint(HDC target, const RECT& area, Control& owner)
    : target_(target)
    , owner_(owner)
    , area_(area)
    , memory_(CreateCompatibleDC(target))
    , bitmap_(checkedCall(memory_.get() != nullptr, owner, "CreateCompatibleDC")
                  ? CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)
                  : nullptr)
    , selection_(memory_.get(), bitmap_.get()) {
    if (memory_ && !checkedCall(bitmap_.get() != nullptr, owner, "CreateCompatibleBitmap"))
        return;
    if (buffered())
        checkedCall(SetViewportOrgEx(memory_.get(), -area.left, -area.top, nullptr) != FALSE, owner,
                    "SetViewportOrgEx");
}

inline BufferedPaint::~BufferedPaint() {
    if (buffered())
        checkedCall(BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top,
                           memory_.get(), area_.left, area_.top, SRCCOPY) != FALSE,
                    owner_, "BitBlt");
}

} // namespace velmora::ui::win32
