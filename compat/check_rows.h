#pragma once
// The ten rows of the compatibility table: their labels and what their cells read before the first
// check.

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora::compat {

enum class CheckRow : std::size_t {
    windowsVersion,
    language,
    userName,
    memory,
    colorDepth,
    resolution,
    refreshRate,
    graphicsCard,
    processor,
    processorSpeed,
};

inline constexpr std::size_t checkRowCount = 10;

constexpr std::size_t rowIndex(CheckRow row) {
    return static_cast<std::size_t>(row);
}

// Indexed by row; only the first label ends in a colon.
inline constexpr std::array<std::string_view, checkRowCount> rowLabels{
    "Windows Version:", "Sprache",          "Benutzername", "RAM Größe Gesamt", "Farbtiefe",
    "Auflösung",        "Monitor Frequenz", "Grafik-Karte", "Prozessor",        "Prozessor Frequenz",
};

inline constexpr std::string_view notFilledYet = "Noch Leer";

// Before the first check every value and verdict cell reads notFilledYet, except this verdict of the
// user-name row, which no check ever writes.
inline constexpr std::string_view userNameVerdict = "Egal";

} // namespace velmora::compat
