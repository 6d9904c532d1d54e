#pragma once
// Saves what the screen shows of a window as a bitmap file, for people to look at after a test run.

#include "ui/win32/device_contexts.h"
#include "ui/win32/dib.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::testing {

// Writes "screenshots/<name>.bmp" below the test's working folder; returns whether the file was written.
inline bool saveScreenshot(HWND hwnd, const std::string& name) {
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    // A maximised window's frame reaches past the screen, where the screen has no pixels to copy.
    const RECT screenArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&frame, &frame, &screenArea);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    ui::win32::WindowDc screen(nullptr);
    if (!screen || width <= 0 || height <= 0)
        return false;
    ui::win32::DibCanvas canvas(screen.get(), width, height);
    BitBlt(canvas.dc(), 0, 0, width, height, screen.get(), frame.left, frame.top, SRCCOPY);
    const ui::Picture picture = canvas.toPicture();

    BITMAPINFOHEADER info = ui::win32::topDownBitmapInfo(width, height).bmiHeader;
    const auto pixelBytes = static_cast<std::uint32_t>(picture.pixels().size() * sizeof(std::uint32_t));
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixelBytes;
    std::filesystem::create_directories("screenshots");
    std::ofstream out("screenshots/" + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(picture.pixels().data()), pixelBytes);
    return out.good();
}

} // namespace velmora::testing
