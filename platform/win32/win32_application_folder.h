#pragma once
// The folder of the running executable, as the Windows loader knows it.

#include "platform/application_folder.h"

namespace velmora::platform {

class Win32ApplicationFolder final : public ApplicationFolder {
public:
    // Throws, with a German message, when the system cannot tell the executable's path.
    std::string path() const override;
};

} // namespace velmora::platform
