#pragma once
// Where a message box puts its parts, in pixels: the icon at the top left with the text beside it on the
// window-coloured area, the buttons at the bottom right on a band of the face colour below it. Distances
// are given for 96 dpi and grow with the screen's dpi.

#include "ui/geometry.h"

#include <vector>

namespace velmora::ui::win32 {

struct BoxParts {
    Size icon;          // zero when the box has none
    Size text;          // as drawn at the width textWidthLimit allows
    Size buttonCaption; // the widest and the tallest caption
    int buttonCount = 0;
};

struct BoxPlacement {
    Size client;
    Rect icon;
    Rect text;
    std::vector<Rect> buttons; // left to right, in the order of the parts
    int bandTop = 0;           // where the button band begins
};

class BoxLayout {
public:
    explicit BoxLayout(int dpi)
        : dpi_(dpi) {}

    // The text wraps at this width so that the box stays well inside the screen's work area.
    int textWidthLimit(int workAreaWidth, Size icon) const;
    // Text beyond this height is cut off, so that the buttons stay on the screen. `available` is the work
    // area's height less the window frame.
    int textHeightLimit(int available, Size buttonCaption) const;

    BoxPlacement place(const BoxParts& parts) const;

private:
    int scaled(int pixelsAt96Dpi) const;
    Size buttonSize(Size caption) const;
    int bandHeight(Size buttonCaption) const;
    int textLeft(Size icon) const;

    int dpi_;
};

} // namespace velmora::ui::win32
