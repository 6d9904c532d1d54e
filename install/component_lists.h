#pragma once
// The items of the installation dialog's four component lists, and how many of them, from the first,
// "Alles Wählen" checks and "Alles Abwählen" unchecks.

#include <array>
#include <span>

namespace velmora::install {

struct ComponentList {
    std::span<const char* const> items;
    int selectedByAll;
    int deselectedByAll;
};

inline constexpr std::array mapItems{"Die Karte (mit Mond)"};
inline constexpr std::array modelItems{"Space Shuttle \"Atlantis\"", "SCA (Shuttle Carrier Aircraft)",
                                       "Mondauto \"Lunar Roving\"", "Raumsonde"};
inline constexpr std::array textureItems{"Texturen Für Straße", "Radar", "Shuttle Skin Nr. 1",
                                         "Shuttle skin Nr. 2", "Load-Screens"};
inline constexpr std::array scriptItems{
    "Cleo Teleporter Script",    "Cleo Wetterscript",   "Cleo Navi-Script",     "Cleo Rauchscript",
    "Cleo MondRoute (WICHTIG!)", "Cleo Speicherscript", "Cleo Kantinen-Script", "Cleo Bremsschirmscript"};

inline constexpr ComponentList mapList{mapItems, 1, 1};
// "Raumsonde" is not chosen by "Alles Wählen", but "Alles Abwählen" takes it away.
inline constexpr ComponentList modelList{modelItems, 3, 4};
// "Load-Screens" is left as it is by both.
inline constexpr ComponentList textureList{textureItems, 4, 4};
inline constexpr ComponentList scriptList{scriptItems, 8, 8};

inline constexpr const char* selectAllCaption = "Alles Wählen";
inline constexpr const char* deselectAllCaption = "Alles Abwählen";
inline constexpr const char* selectAllAgainCaption = "Alles wählen";

} // namespace velmora::install
