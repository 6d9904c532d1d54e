#pragma once
// Text for programs that read the system's ANSI code page, such as the archive tool's script.

#include <string>
#include <string_view>

namespace velmora::platform {

struct AnsiText {
    bool ok = false;
    std::string bytes;           // the text in the ANSI code page when ok
    std::string unrepresentable; // otherwise the characters (UTF-8) the code page has no place for
};

class TextEncoding {
public:
    virtual ~TextEncoding() = default;
    // Converts UTF-8 text; never puts a substitute such as "?" in place of a character.
    virtual AnsiText toAnsi(std::string_view utf8) = 0;
};

} // namespace velmora::platform
