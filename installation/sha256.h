#pragma once
// SHA-256, so that the undo can tell a file the installation wrote from one the player changed since.

#include <string>
#include <string_view>

namespace velmora::install {

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace velmora::install
