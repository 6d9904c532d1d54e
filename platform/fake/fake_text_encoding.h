#pragma once
// A stand-in for a Western code page: every character up to U+00FF is one byte of the same value
// (so "ü" is 0xFC, as in code page 1252), everything above has no place.

#include "platform/text_encoding.h"

namespace velmora::platform {

class FakeTextEncoding final : public TextEncoding {
public:
    AnsiText toAnsi(std::string_view utf8) override;
};

} // namespace velmora::platform
