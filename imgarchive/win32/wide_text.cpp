/*
 * Converts in two calls each way: the first, given no buffer, returns the length needed, and the
 * second fills a string of that size.
 */
#include "imgarchive/win32/wide_text.h"

namespace velmora::imgarchive {

std::wstring wideFrom(UINT codePage, std::string_view text) {
    // The Windows call rejects a length of zero, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string narrowTo(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                           0, nullptr, nullptr);
    // The input length is passed explicitly, so the count includes no terminator.
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        nullptr);
    return text;
}

} // namespace velmora::imgarchive
