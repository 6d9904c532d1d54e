#pragma once
// Where the running program lives: the data files it works with sit beside it.

#include <string>

namespace velmora::platform {

class ApplicationFolder {
public:
    virtual ~ApplicationFolder() = default;
    // The folder of the running program's executable file, as UTF-8, ending in a backslash.
    virtual std::string path() const = 0;
};

} // namespace velmora::platform
