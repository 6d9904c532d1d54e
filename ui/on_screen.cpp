#include "ui/on_screen.h"

#include <algorithm>

namespace velmora::ui {

namespace {

// The start of a span of `length` moved just far enough into [areaStart, areaStart + areaLength).
int keptInside(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

} // namespace

Rect keptOnScreen(const Rect& frame, const Rect& workArea, const Rect& monitor) {
    if (covers(frame, monitor) || workArea.width <= 0 || workArea.height <= 0)
        return frame;
    return {keptInside(frame.left, frame.width, workArea.left, workArea.width),
            keptInside(frame.top, frame.height, workArea.top, workArea.height), frame.width, frame.height};
}

} // namespace velmora::ui
