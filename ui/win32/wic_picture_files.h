#pragma once
// Picture files through the Windows Imaging Component: JPEG and every other format the system decodes.

#include "platform/win32/com_ptr.h"
#include "ui/diagnostic_log.h"
#include "ui/picture_files.h"

#include <wincodec.h>

namespace velmora::ui::win32 {

class WicPictureFiles final : public PictureFiles {
public:
    // Needs COM on this thread (the program's OLE scope). Each picture passed over is told to
    // `passedOver` with its reason, from the thread that decodes.
    WicPictureFiles();
    explicit WicPictureFiles(DiagnosticLog& passedOver);
    std::optional<Picture> load(const std::string& path, Size box) override;
    std::optional<Picture> loadEmbedded(int resourceId, Size box) override;

private:
    // The frame decoded at the smallest size the decoder itself offers that is not below `fitted` (a JPEG
    // decoder scales by 1/2, 1/4 or 1/8 while decoding, which costs a fraction of a full decode); the
    // frame itself where the decoder offers nothing smaller.
    platform::ComPtr<IWICBitmapSource> decodedNear(IWICBitmapFrameDecode& frame, Size fitted, Size full);
    std::optional<Picture> decode(IWICBitmapDecoder& decoder, Size box);

    // Whether the system's JPEG decoder scales while decoding. Wine's does not, and it decodes the whole
    // picture as soon as it is opened, so there a JPEG too large to hold whole is never handed to it.
    bool jpegScaledWhileDecoding();
    std::nullopt_t passOver(const std::string& what, const std::string& reason);

    platform::ComPtr<IWICImagingFactory> factory_;
    bool jpegScales_ = false;
    DiscardedLog unread_;
    DiagnosticLog* log_ = &unread_;
};

} // namespace velmora::ui::win32
