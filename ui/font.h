#pragma once

#include <cstdint>
#include <string>

namespace velmora::ui {

// A colour as 0x00BBGGRR, the layout the Windows GDI uses, or one of the system colours.
struct Color {
    enum class Kind : std::uint8_t { Rgb, WindowBackground, ButtonFace, WindowText };
    Kind kind = Kind::Rgb;
    std::uint32_t bgr = 0;

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {Kind::Rgb, std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16};
    }
    static constexpr Color system(Kind k) { return {k, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color black = Color::rgb(0, 0, 0);
inline constexpr Color white = Color::rgb(255, 255, 255);
inline constexpr Color buttonFace = Color::system(Color::Kind::ButtonFace);
inline constexpr Color windowBackground = Color::system(Color::Kind::WindowBackground);
inline constexpr Color windowText = Color::system(Color::Kind::WindowText);
} // namespace colors

struct Font {
    std::string face = "Tahoma";
    int pixelHeight = 11; // character height without internal leading, as the designs give it
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::windowText;

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace velmora::ui
