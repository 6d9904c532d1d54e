#pragma once
// The list of running processes, as the system's snapshot gives it.

#include <string>
#include <vector>

namespace velmora::platform {

struct ProcessSnapshot {
    bool ok = false;                      // false when the snapshot could not be taken or walked
    std::vector<std::string> executables; // each process's executable file field (UTF-8), in order
};

class Processes {
public:
    virtual ~Processes() = default;
    virtual ProcessSnapshot snapshot() = 0;
};

} // namespace velmora::platform
