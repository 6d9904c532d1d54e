#pragma once
// Conversion to the ANSI code page the system is set to.

#include "platform/text_encoding.h"

namespace velmora::platform {

class Win32TextEncoding final : public TextEncoding {
public:
    AnsiText toAnsi(std::string_view utf8) override;
};

} // namespace velmora::platform
