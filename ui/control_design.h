#pragma once

#include "ui/control.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace velmora::ui {

// The designed place, caption and look of one captioned control (a label, button or check box), set
// where its window is constructed. What is left empty keeps the control's own.
template <class C> struct ControlDesign {
    C& control;
    Rect place;
    const char* caption;
    // Labels only: the native side sizes the label to its text.
    bool autoSize = false;
    std::optional<Font> font = std::nullopt;
    std::optional<bool> visible = std::nullopt;
    std::optional<bool> wordWrap = std::nullopt;
    std::optional<Cursor> cursor = std::nullopt;
    std::function<void()> onClick = nullptr;
};

template <class C> void applyDesign(const ControlDesign<C>& d) {
    d.control.setBounds(d.place);
    if constexpr (requires { d.control.setAutoSize(true); }) {
        if (d.autoSize)
            d.control.setAutoSize(true);
    }
    d.control.setCaption(d.caption);
    if (d.font)
        d.control.setFont(*d.font);
    if (d.visible)
        d.control.setVisible(*d.visible);
    if (d.wordWrap)
        d.control.setWordWrap(*d.wordWrap);
    if (d.cursor)
        d.control.setCursor(*d.cursor);
    if (d.onClick)
        d.control.onClick = d.onClick;
}

template <class C> void applyDesign(std::initializer_list<ControlDesign<C>> designs) {
    for (const ControlDesign<C>& d : designs)
        applyDesign(d);
}

} // namespace velmora::ui
