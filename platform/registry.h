#pragma once
// Read access to the registry under HKEY_LOCAL_MACHINE: keys opened with an access mode, their sub-key
// names and their string values. Texts are UTF-8.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// How a key is opened. Full access also asks for the right to write, which standard users lack on most
// keys of the machine; opening for reading succeeds wherever full access does.
enum class RegistryAccess { read, allAccess };

enum class RegistryValueState {
    text,       // a string or an expandable string, read as stored (not expanded)
    missing,    // no value of that name
    invalidType // the value exists but holds no text (a number, binary data, a list of strings)
};

struct RegistryString {
    RegistryValueState state = RegistryValueState::missing;
    std::string text; // empty unless state is text; ends at the first zero character
};

// An open key; the destructor closes it. It cannot be copied.
class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    virtual ~RegistryKey() = default;

    // The names of the direct sub-keys, in the order the registry lists them.
    virtual std::vector<std::string> subKeyNames() const = 0;
    // Whether a value of that name exists, whatever its type.
    virtual bool hasValue(std::string_view name) const = 0;
    virtual RegistryString readString(std::string_view name) const = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens an existing key by its path below HKEY_LOCAL_MACHINE ("SOFTWARE\Microsoft"); never creates
    // one. Null when the key is missing or the access is refused.
    virtual std::unique_ptr<RegistryKey> openLocalMachineKey(std::string_view path,
                                                             RegistryAccess access) = 0;
};

} // namespace velmora::platform
