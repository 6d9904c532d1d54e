#pragma once
// Synthetic executables of the game for the build identification: a DOS header and stub, the PE
// signature, file and optional header and a section table, and a marker word in the code, at the places
// the tools of the field read. The rest of the file is zeros.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::testing {

// The signs of the real builds, as the tools of the field know them.
inline constexpr std::uint64_t us10Size = 14'383'616;
inline constexpr std::uint64_t us10CompactSize = 5'189'632;
inline constexpr std::uint32_t us10EntryPoint = 0x424570;
inline constexpr std::uint32_t eu10EntryPoint = 0x4245B0;
inline constexpr std::uint16_t us10Marker = 0x53FF;
inline constexpr std::uint16_t eu10Marker = 0x840F;
// Two builds each have these sizes.
inline constexpr std::uint64_t collidingSize1 = 14'405'632;
inline constexpr std::uint64_t collidingSize2 = 15'806'464;

struct GameExecutable {
    std::uint64_t size = 65'536;
    std::uint32_t entryPoint = 0x401000;
    std::uint32_t firstSectionRawData = 0x1000;
    // Written at 0x347ADD behind the first section's raw data, where the file is long enough.
    std::optional<std::uint16_t> marker;
    // The byte at 0x44, in the DOS stub: 0 in a plain executable, not 0 in the DVD's encrypted ones.
    std::uint8_t stubByte = 0;
    // IMAGE_FILE_LARGE_ADDRESS_AWARE (0x20) is what a 4 GB patch adds.
    std::uint16_t characteristics = 0x010F;
    std::uint32_t checksum = 0;
};

// 1.0 (US) without the DVD: its size, entry point and marker; 1.0 (EU): its entry point and marker.
inline GameExecutable Us10Executable() {
    GameExecutable exe;
    exe.size = us10Size;
    exe.entryPoint = us10EntryPoint;
    exe.marker = us10Marker;
    return exe;
}

inline GameExecutable Eu10Executable(std::uint64_t size) {
    GameExecutable exe;
    exe.size = size;
    exe.entryPoint = eu10EntryPoint;
    exe.marker = eu10Marker;
    return exe;
}

inline std::string MakeGameExecutable(const GameExecutable& exe) {
    std::string bytes(static_cast<std::size_t>(exe.size), '\0');
    const auto put = [&bytes](std::uint64_t at, std::uint64_t value, int width) {
        for (int index = 0; index < width && at + index < bytes.size(); ++index)
            bytes[static_cast<std::size_t>(at + index)] = static_cast<char>((value >> (8 * index)) & 0xFF);
    };
    constexpr std::uint32_t peHeader = 0x80;
    constexpr std::uint32_t optionalHeader = peHeader + 24;
    constexpr std::uint32_t optionalSize = 0xE0;
    put(0, 'M' | ('Z' << 8), 2);
    put(0x3C, peHeader, 4);
    // The usual stub: push cs, pop ds, mov dx, 0x000E, mov ah, 9 ... with 0 at 0x44.
    put(0x40, 0x000EBA1F0E, 5);
    put(0x45, 0x21CD09B4, 4);
    put(0x44, exe.stubByte, 1);
    put(peHeader, 0x00004550, 4); // "PE\0\0"
    put(peHeader + 4, 0x014C, 2); // i386
    put(peHeader + 6, 4, 2);      // sections
    put(peHeader + 20, optionalSize, 2);
    put(peHeader + 22, exe.characteristics, 2);
    put(optionalHeader, 0x010B, 2); // PE32
    put(optionalHeader + 16, exe.entryPoint, 4);
    put(optionalHeader + 28, 0x400000, 4); // image base
    put(optionalHeader + 64, exe.checksum, 4);
    const std::uint32_t firstSection = optionalHeader + optionalSize;
    put(firstSection, 0x747865742E, 5); // ".text"
    put(firstSection + 20, exe.firstSectionRawData, 4);
    if (exe.marker)
        put(0x347ADD + std::uint64_t{exe.firstSectionRawData}, *exe.marker, 2);
    return bytes;
}

} // namespace velmora::testing
