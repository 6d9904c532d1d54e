#pragma once
// Owners for the Windows handle kinds whose "none" is a null value: windows, GDI objects, tokens.

#include "platform/unique_resource.h"

namespace velmora::platform {

template <class HandleType, auto releaseFunction> struct NullMeansNone {
    using Handle = HandleType;
    static constexpr Handle none() { return Handle{}; }
    static bool valid(Handle handle) { return handle != Handle{}; }
    static void release(Handle handle) { releaseFunction(handle); }
};

template <class Handle, auto release> using UniqueHandle = UniqueResource<NullMeansNone<Handle, release>>;

} // namespace velmora::platform
