#pragma once
// Owners for kernel handles whose failure value is INVALID_HANDLE_VALUE (files, snapshots) and for the
// find handles that FindClose releases.

#include "platform/unique_resource.h"

#include <windows.h>

namespace velmora::platform {

template <auto releaseFunction> struct InvalidMeansNone {
    using Handle = HANDLE;
    static Handle none() { return INVALID_HANDLE_VALUE; }
    static bool valid(Handle handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
    static void release(Handle handle) { releaseFunction(handle); }
};

using KernelHandle = UniqueResource<InvalidMeansNone<CloseHandle>>;
using FindHandle = UniqueResource<InvalidMeansNone<FindClose>>;

} // namespace velmora::platform
