#pragma once
// Identifiers shared by the resource script and the program's code.

// The first icon resource is the one Explorer shows for the executable.
#define VELMORA_ICON_ID 1
// The compatibility window's small computer picture (computer.bmp, drawn by make-computer-picture.sh).
#define VELMORA_COMPUTER_PICTURE_ID 2
// The about box's picture, a JPEG kept as raw data.
#define VELMORA_ABOUT_PICTURE_ID 3

// The version the program reports in its file properties and its log.
#define VELMORA_VERSION_TEXT "1.0.0.0"

#ifndef RC_INVOKED
namespace velmora::assets {
inline constexpr int applicationIconId = VELMORA_ICON_ID;
inline constexpr int computerPictureId = VELMORA_COMPUTER_PICTURE_ID;
inline constexpr int aboutPictureId = VELMORA_ABOUT_PICTURE_ID;
inline constexpr const char* versionText = VELMORA_VERSION_TEXT;
} // namespace velmora::assets
#endif
