#pragma once
// Owns one open access-token handle and closes it exactly once.

#include "platform/win32/unique_handle.h"

#include <windows.h>

namespace velmora::platform {

using TokenHandle = UniqueHandle<HANDLE, CloseHandle>;

} // namespace velmora::platform
