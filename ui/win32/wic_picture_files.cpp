#include "ui/win32/wic_picture_files.h"

#include "platform/win32/wide_string.h"
#include "ui/box_filter.h"
#include "ui/jpeg_size.h"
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

// A grey 16 x 16 JPEG, to ask the system's decoder what it offers.
constexpr BYTE probeJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x10, 0x0b, 0x0c, 0x0e, 0x0c, 0x0a, 0x10, 0x0e, 0x0d,
    0x0e, 0x12, 0x11, 0x10, 0x13, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23, 0x25, 0x1d, 0x28,
    0x3a, 0x33, 0x3d, 0x3c, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5c, 0x4e, 0x40, 0x44, 0x57, 0x45, 0x37,
    0x38, 0x50, 0x6d, 0x51, 0x57, 0x5f, 0x62, 0x67, 0x68, 0x67, 0x3e, 0x4d, 0x71, 0x79, 0x70, 0x64, 0x78,
    0x5c, 0x65, 0x67, 0x63, 0xff, 0xc0, 0x00, 0x0b, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00,
    0xff, 0xc4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x08, 0x01, 0x01,
    0x00, 0x00, 0x3f, 0x00, 0x80, 0x3f, 0xff, 0xd9};

} // namespace

WicPictureFiles::WicPictureFiles() {
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory_.put()))))
        throw std::runtime_error("Bilder können auf diesem System nicht gelesen werden.");
    jpegScales_ = jpegScaledWhileDecoding();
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
            return std::nullopt;
    }
    platform::ComPtr<IWICBitmapDecoder> decoder;
    if (FAILED(factory_->CreateDecoderFromFilename(platform::toWide(path).c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, decoder.put())))
        return std::nullopt;
    return decode(*decoder.get(), box);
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
        return std::nullopt;
    return decode(*decoder.get(), box);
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
