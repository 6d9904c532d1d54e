#pragma once
// Owns one open registry key and closes it exactly once.

#include "platform/win32/unique_handle.h"

#include <windows.h>

namespace velmora::platform {

using RegistryKeyHandle = UniqueHandle<HKEY, RegCloseKey>;

} // namespace velmora::platform
