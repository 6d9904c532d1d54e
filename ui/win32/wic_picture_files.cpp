#include "ui/win32/wic_picture_files.h"

#include "platform/win32/system_error_reason.h"
#include "platform/win32/wide_string.h"
#include "ui/box_filter.h"
#include "ui/jpeg_size.h"
#include "ui/win32/probe_jpeg.h"
#include "ui/win32/wic_source_transform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

// The most pixels decoded at a picture's own size: a decoder without scaling of its own (Wine's JPEG
// decoder) holds the whole picture at three or four bytes a pixel, so this keeps that under 160 MB. A
// larger picture is passed over like one that cannot be read.
constexpr std::uint64_t maxFullSizePixels = 40'000'000;

bool tooLargeToDecodeWhole(UINT width, UINT height) {
    return std::uint64_t(width) * height > maxFullSizePixels;
}

} // namespace

WicPictureFiles::WicPictureFiles() {
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory_.put()))))
        throw std::runtime_error("Bilder können auf diesem System nicht gelesen werden.");
    jpegScales_ = jpegScaledWhileDecoding();
}

WicPictureFiles::WicPictureFiles(DiagnosticLog& passedOver)
    : WicPictureFiles() {
    log_ = &passedOver;
}

std::nullopt_t WicPictureFiles::passOver(const std::string& what, const std::string& reason) {
    log_->write("Bild übergangen: " + what + ": " + reason);
    return std::nullopt;
}

bool WicPictureFiles::jpegScaledWhileDecoding() {
    platform::ComPtr<IWICStream> stream;
    platform::ComPtr<IWICBitmapDecoder> decoder;
    platform::ComPtr<IWICBitmapFrameDecode> frame;
    platform::ComPtr<BitmapSourceTransform> transform;
    return SUCCEEDED(factory_->CreateStream(stream.put())) &&
           SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(probeJpeg), sizeof probeJpeg)) &&
           SUCCEEDED(factory_->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                       decoder.put())) &&
           SUCCEEDED(decoder->GetFrame(0, frame.put())) &&
           SUCCEEDED(
               frame->QueryInterface(iidBitmapSourceTransform, reinterpret_cast<void**>(transform.put())));
}

platform::ComPtr<IWICBitmapSource> WicPictureFiles::decodedNear(IWICBitmapFrameDecode& frame, Size fitted,
                                                                Size full) {
    platform::ComPtr<BitmapSourceTransform> transform;
    frame.QueryInterface(iidBitmapSourceTransform, reinterpret_cast<void**>(transform.put()));
    UINT width = static_cast<UINT>(fitted.width);
    UINT height = static_cast<UINT>(fitted.height);
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    platform::ComPtr<IWICBitmap> smaller;
    platform::ComPtr<IWICBitmapLock> lock;
    UINT stride = 0;
    UINT bytes = 0;
    BYTE* pixels = nullptr;
    const bool scaled =
        transform && SUCCEEDED(transform->GetClosestSize(&width, &height)) &&
        width >= static_cast<UINT>(fitted.width) && height >= static_cast<UINT>(fitted.height) &&
        (width < static_cast<UINT>(full.width) || height < static_cast<UINT>(full.height)) &&
        SUCCEEDED(transform->GetClosestPixelFormat(&format)) &&
        SUCCEEDED(factory_->CreateBitmap(width, height, format, WICBitmapCacheOnLoad, smaller.put())) &&
        SUCCEEDED(smaller->Lock(nullptr, WICBitmapLockWrite, lock.put())) &&
        SUCCEEDED(lock->GetStride(&stride)) && SUCCEEDED(lock->GetDataPointer(&bytes, &pixels)) &&
        SUCCEEDED(transform->CopyPixels(nullptr, width, height, &format, WICBitmapTransformRotate0, stride,
                                        bytes, pixels));
    lock = {};
    if (scaled)
        return smaller.query<IWICBitmapSource>();
    platform::ComPtr<IWICBitmapSource> whole;
    frame.QueryInterface(IID_IWICBitmapSource, reinterpret_cast<void**>(whole.put()));
    return whole;
}

std::optional<Picture> WicPictureFiles::load(const std::string& path, Size box) {
    if (!jpegScales_) {
        std::ifstream file(std::filesystem::path(platform::toWide(path)), std::ios::binary);
        if (const std::optional<Size> size = jpegSize(file);
            size && tooLargeToDecodeWhole(static_cast<UINT>(size->width), static_cast<UINT>(size->height)))
            return passOver(path,
                            std::to_string(size->width) + " × " + std::to_string(size->height) +
                                " Bildpunkte sind mehr, als der Decoder dieses Systems ganz halten soll");
    }
    platform::ComPtr<IWICBitmapDecoder> decoder;
    if (const HRESULT opened =
            factory_->CreateDecoderFromFilename(platform::toWide(path).c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, decoder.put());
        FAILED(opened))
        return passOver(path, "nicht als Bild zu öffnen (" +
                                  platform::systemErrorReason(static_cast<std::uint32_t>(opened)) + ")");
    if (std::optional<Picture> picture = decode(*decoder.get(), box))
        return picture;
    return passOver(path, "der Decoder dieses Systems kann es nicht lesen (beschädigt oder zu groß)");
}

std::optional<Picture> WicPictureFiles::loadEmbedded(int resourceId, Size box) {
    HMODULE module = GetModuleHandleW(nullptr);
    // Resource data stays mapped with the program; nothing here is freed.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    void* bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = found ? SizeofResource(module, found) : 0;
    platform::ComPtr<IWICStream> stream;
    platform::ComPtr<IWICBitmapDecoder> decoder;
    if (!bytes || size == 0 || FAILED(factory_->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(bytes), size)) ||
        FAILED(factory_->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                 decoder.put())))
        return passOver("eingebautes Bild " + std::to_string(resourceId), "nicht im Programm zu finden");
    if (std::optional<Picture> picture = decode(*decoder.get(), box))
        return picture;
    return passOver("eingebautes Bild " + std::to_string(resourceId), "nicht zu lesen");
}

std::optional<Picture> WicPictureFiles::decode(IWICBitmapDecoder& decoder, Size box) {
    platform::ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(decoder.GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) || width == 0 ||
        height == 0 || width > (1u << 15) || height > (1u << 15))
        return std::nullopt;

    // Scaling while decoding where the decoder offers it: only what is needed is ever held. The rest of
    // the way is our own area averaging, which looks the same on every system (Wine's scaler samples the
    // nearest pixel whatever it is asked for).
    const Size full{static_cast<int>(width), static_cast<int>(height)};
    const Size fitted = fittedSize(full, box);
    platform::ComPtr<IWICBitmapSource> source =
        fitted != full ? decodedNear(*frame.get(), fitted, full) : frame.query<IWICBitmapSource>();
    UINT decodedWidth = 0;
    UINT decodedHeight = 0;
    if (!source || FAILED(source->GetSize(&decodedWidth, &decodedHeight)) ||
        tooLargeToDecodeWhole(decodedWidth, decodedHeight))
        return std::nullopt;
    platform::ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory_->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(source.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;

    // Read a band of rows at a time: a large picture is not held a second time beside the decoder's.
    const UINT stride = decodedWidth * 4;
    const auto readRows = [&](int first, int count, std::uint32_t* pixels) {
        const WICRect rows{0, first, static_cast<INT>(decodedWidth), count};
        if (FAILED(converter->CopyPixels(&rows, stride, stride * static_cast<UINT>(count),
                                         reinterpret_cast<BYTE*>(pixels))))
            return false;
        // The fourth byte is undefined in this format; pictures keep it zero.
        std::for_each(pixels, pixels + std::size_t(decodedWidth) * static_cast<std::size_t>(count),
                      [](std::uint32_t& pixel) { pixel &= 0x00FFFFFF; });
        return true;
    };
    return boxScaled({static_cast<int>(decodedWidth), static_cast<int>(decodedHeight)}, readRows, fitted);
}

} // namespace velmora::ui::win32
