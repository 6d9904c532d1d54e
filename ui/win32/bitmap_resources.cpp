/*
 * Loads a bitmap resource of the running program and copies its pixels into a Picture, top row
 * first, with the highest byte of each pixel cleared.
 */
#include "ui/win32/bitmap_resources.h"

#include "platform/win32/screen_dc.h"
#include "ui/win32/dib.h"
#include "ui/win32/gdi_handles.h"

#include <stdexcept>

namespace velmora::ui::win32 {

std::optional<Picture> BitmapResources::load(int id) {
    // Width and height 0 without LR_DEFAULTSIZE keep the resource's own size.
    const BitmapHandle bitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                              IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap)
        return std::nullopt;
    BITMAP size{};
    GetObjectW(bitmap.get(), sizeof size, &size);
    Picture picture(size.bmWidth, size.bmHeight);
    BITMAPINFO info = topDownBitmapInfo(picture.width(), picture.height());
    const platform::ScreenDc screen(GetDC(nullptr));
    // GetDIBits returns the number of rows it copied, so anything but the full height counts as a
    // failure.
    if (GetDIBits(screen.get(), bitmap.get(), 0, static_cast<UINT>(picture.height()), picture.pixels().data(),
                  &info, DIB_RGB_COLORS) != picture.height())
        throw std::runtime_error("Ein Bild des Programms konnte nicht gelesen werden.");
    // The colour stays and the top byte goes: 0xFF102030 becomes 0x00102030.
    for (std::uint32_t& pixel : picture.pixels())
        pixel &= 0x00FFFFFF;
    return picture;
}

} // namespace velmora::ui::win32
