#include "ui/win32/dib.h"

#include <cstring>
#include <stdexcept>

namespace velmora::ui::win32 {

BITMAPINFO topDownBitmapInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

namespace {

HBITMAP makeSection(HDC compatible, int width, int height, void** bits) {
    const BITMAPINFO info = topDownBitmapInfo(width, height);
    HBITMAP made = CreateDIBSection(compatible, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    if (!made)
        throw std::runtime_error("Für ein Bild fehlt der Speicher.");
    return made;
}

} // namespace

DibCanvas::DibCanvas(HDC compatible, int width, int height)
    : width_(width)
    , height_(height)
    , memory_(CreateCompatibleDC(compatible))
    , bitmap_(makeSection(compatible, width, height, &bits_))
    , selection_(memory_.get(), bitmap_.get()) {
    if (!memory_)
        throw std::runtime_error("Für ein Bild fehlt der Speicher.");
}

Picture DibCanvas::toPicture() const {
    Picture picture(width_, height_);
    GdiFlush(); // drawing into the section may still be queued
    std::memcpy(picture.pixels().data(), bits_, picture.pixels().size() * sizeof(std::uint32_t));
    for (std::uint32_t& pixel : picture.pixels())
        pixel &= 0x00FFFFFF;
    return picture;
}

bool drawPicture(HDC dc, const Picture& picture, const RECT& to) {
    if (picture.empty() || to.right <= to.left || to.bottom <= to.top)
        return true;
    const BITMAPINFO info = topDownBitmapInfo(picture.width(), picture.height());
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    return StretchDIBits(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, picture.width(),
                         picture.height(), picture.pixels().data(), &info, DIB_RGB_COLORS, SRCCOPY) != 0;
}

} // namespace velmora::ui::win32
