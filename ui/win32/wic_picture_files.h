#pragma once
// Picture files through the Windows Imaging Component: JPEG and every other format the system decodes.

#include "platform/win32/com_ptr.h"
#include "ui/picture_files.h"

#include <wincodec.h>

namespace velmora::ui::win32 {

class WicPictureFiles final : public PictureFiles {
public:
    // Needs COM on this thread (the program's OLE scope).
    WicPictureFiles();
    std::optional<Picture> load(const std::string& path, Size box) override;
    std::optional<Picture> loadEmbedded(int resourceId, Size box) override;

private:
    std::optional<Picture> decode(IWICBitmapDecoder& decoder, Size box);

    platform::ComPtr<IWICImagingFactory> factory_;
};

} // namespace velmora::ui::win32
