#pragma once
// Registry values as the probes read them: a value that is missing or holds no text reads as empty.

#include "platform/registry.h"

#include <string>
#include <string_view>

namespace velmora::compat {

std::string readText(const platform::RegistryKey& key, std::string_view valueName);

} // namespace velmora::compat
