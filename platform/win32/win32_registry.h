#pragma once
// The machine's real registry, through the Windows registry API (the program's own 64-bit view).

#include "platform/registry.h"

namespace velmora::platform {

class Win32Registry final : public Registry {
public:
    std::unique_ptr<RegistryKey> openLocalMachineKey(std::string_view path, RegistryAccess access) override;
};

} // namespace velmora::platform
