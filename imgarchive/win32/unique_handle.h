#pragma once
// Sole owner of a Win32 kernel handle that CloseHandle releases. File functions report failure as
// INVALID_HANDLE_VALUE, others as null; neither is released.

#include "platform/unique_resource.h"

#include <windows.h>

namespace velmora::imgarchive {

struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle none() { return INVALID_HANDLE_VALUE; }
    static bool valid(Handle handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
    static void release(Handle handle) { CloseHandle(handle); }
};

using UniqueHandle = platform::UniqueResource<KernelHandleTraits>;

} // namespace velmora::imgarchive
