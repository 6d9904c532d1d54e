#include "platform/win32/wide_string.h"

#include <windows.h>

#include "platform/win32/system_failure.h"

#include <climits>
#include <stdexcept>

namespace velmora::platform {

namespace {

// The conversion functions count in int.
int checkedLength(std::size_t length) {
    if (length > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("Der Text ist zu lang, um ihn umzuwandeln.");
    }
    return static_cast<int>(length);
}

// Both calls of a conversion (the length, then the text) fail only for a code page the system lacks or
// for lack of memory; an empty or cut text would pass for the real one, so the conversion fails.
int convertedLength(int length) {
    if (length <= 0)
        throw systemFailure("Ein Text konnte nicht umgewandelt werden");
    return length;
}

} // namespace

std::wstring wideFrom(unsigned codePage, std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int inputLength = checkedLength(text.size());
    const int wideLength =
        convertedLength(MultiByteToWideChar(codePage, 0, text.data(), inputLength, nullptr, 0));
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    wide.resize(static_cast<std::size_t>(convertedLength(
        MultiByteToWideChar(codePage, 0, text.data(), inputLength, wide.data(), wideLength))));
    return wide;
}

std::string narrowTo(unsigned codePage, std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int inputLength = checkedLength(wide.size());
    const int length = convertedLength(
        WideCharToMultiByte(codePage, 0, wide.data(), inputLength, nullptr, 0, nullptr, nullptr));
    std::string text(static_cast<std::size_t>(length), '\0');
    text.resize(static_cast<std::size_t>(convertedLength(
        WideCharToMultiByte(codePage, 0, wide.data(), inputLength, text.data(), length, nullptr, nullptr))));
    return text;
}

std::wstring toWide(std::string_view utf8) {
    return wideFrom(CP_UTF8, utf8);
}

std::string toUtf8(std::wstring_view wide) {
    return narrowTo(CP_UTF8, wide);
}

} // namespace velmora::platform
