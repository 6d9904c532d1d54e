/*
 * Holds a window's designed frame as fields with defaults and applies it through the window's
 * setters.
 */
#pragma once

#include "ui/window.h"

#include <optional>
#include <string>

namespace velmora::ui {

// The designed frame of a window, set where the window is constructed.
struct WindowDesign {
    std::string caption{};
    Size clientSize{};
    BorderStyle border = BorderStyle::Sizeable;
    Placement placement = Placement::SystemDefault;
    std::optional<Color> color = std::nullopt;
    std::optional<Font> font = std::nullopt;
    int left = 0;
    int top = 0;
};

inline void applyDesign(Window& w, const WindowDesign& d) {
    w.setCaption(d.caption);
    w.setClientSize(d.clientSize);
    w.setBorderStyle(d.border);
    w.setPlacement(d.placement);
    // On a framed window whose outer size is still 0 × 0 this sets only the place, so the client
    // size keeps deciding the frame.
    w.setBounds({d.left, d.top, 0, 0});
    // Left empty, the window keeps the color its constructor gave it.
    if (d.color)
        w.setColor(*d.color);
    if (d.font)
        w.setFont(*d.font);
}

} // namespace velmora::ui
