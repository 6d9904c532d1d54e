#pragma once
// Sole owner of a POSIX file descriptor.

#include "platform/unique_resource.h"

#include <unistd.h>

namespace velmora::imgarchive {

struct FileDescriptorTraits {
    using Handle = int;
    static constexpr int none() { return -1; }
    static bool valid(int fd) { return fd >= 0; }
    static void release(int fd) { ::close(fd); }
};

using UniqueFd = platform::UniqueResource<FileDescriptorTraits>;

} // namespace velmora::imgarchive
