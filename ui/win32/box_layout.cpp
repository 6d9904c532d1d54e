/*
 * Turns the measured sizes of icon, text and captions into pixel rectangles for one dpi. The two
 * limits come first: the text is measured within them, and place then takes the sizes as given.
 * Limits and placement share textLeft and bandHeight, so a changed margin reaches both.
 */
#include "ui/win32/box_layout.h"

#include <algorithm>

namespace velmora::ui::win32 {

namespace {

// At 96 dpi, close to the system's own message boxes.
constexpr int contentMargin = 24;
constexpr int iconTextGap = 12;
constexpr int bandPadding = 12;
constexpr int buttonGap = 8;
constexpr int minimumButtonWidth = 88;
constexpr int minimumButtonHeight = 26;
constexpr int captionPaddingX = 12;
constexpr int captionPaddingY = 5;
constexpr int minimumTextWidth = 120;

} // namespace

// Multiplying before dividing keeps the fraction until the end: 26 pixels at 120 dpi give 3120 /
// 96 = 32, cut down from 32.5.
int BoxLayout::scaled(int pixelsAt96Dpi) const {
    return pixelsAt96Dpi * dpi_ / 96;
}

// One size serves all buttons of a box: at 96 dpi a caption 60 wide needs 84 and gets the minimum
// of 88, one 100 wide gets 124.
Size BoxLayout::buttonSize(Size caption) const {
    return {std::max(scaled(minimumButtonWidth), caption.width + 2 * scaled(captionPaddingX)),
            std::max(scaled(minimumButtonHeight), caption.height + 2 * scaled(captionPaddingY))};
}

int BoxLayout::bandHeight(Size buttonCaption) const {
    return buttonSize(buttonCaption).height + 2 * scaled(bandPadding);
}

int BoxLayout::textLeft(Size icon) const {
    return scaled(contentMargin) + (icon.width > 0 ? icon.width + scaled(iconTextGap) : 0);
}

int BoxLayout::textWidthLimit(int workAreaWidth, Size icon) const {
    // At 96 dpi a work area 1920 wide and an icon 32 wide leave 1200 - 68 - 24 = 1108 for the
    // text.
    const int widestBox = workAreaWidth * 5 / 8;
    return std::max(scaled(minimumTextWidth), widestBox - textLeft(icon) - scaled(contentMargin));
}

int BoxLayout::textHeightLimit(int available, Size buttonCaption) const {
    return std::max(0, available - 2 * scaled(contentMargin) - bandHeight(buttonCaption));
}

BoxPlacement BoxLayout::place(const BoxParts& parts) const {
    const int margin = scaled(contentMargin);
    const int contentHeight = std::max(parts.icon.height, parts.text.height);
    const Size button = buttonSize(parts.buttonCaption);
    const int gap = scaled(buttonGap);
    const int padding = scaled(bandPadding);
    const int buttonsWidth = parts.buttonCount * button.width + std::max(0, parts.buttonCount - 1) * gap;

    BoxPlacement placement;
    placement.icon = {margin, margin, parts.icon.width, parts.icon.height};
    // A text lower than the icon is centred beside it; a higher one starts at the icon's top.
    placement.text = {textLeft(parts.icon), margin + std::max(0, parts.icon.height - parts.text.height) / 2,
                      parts.text.width, parts.text.height};
    placement.bandTop = margin + contentHeight + margin;
    placement.client = {std::max(placement.text.right() + margin, buttonsWidth + 2 * padding),
                        placement.bandTop + bandHeight(parts.buttonCaption)};
    // The client is at least buttonsWidth plus two paddings wide, so the row never starts left of
    // the padding. At 96 dpi, two 88 wide buttons in a 392 wide client start at 392 - 12 - 184 =
    // 196 and 292.
    int left = placement.client.width - padding - buttonsWidth;
    for (int index = 0; index < parts.buttonCount; ++index) {
        placement.buttons.push_back({left, placement.bandTop + padding, button.width, button.height});
        left += button.width + gap;
    }
    return placement;
}

} // namespace velmora::ui::win32
