/*
 * Passes a registry value's text on only when its state says text; any other state gives an empty
 * string.
 */
#include "compat/registry_text.h"

namespace velmora::compat {

std::string readText(const platform::RegistryKey& key, std::string_view valueName) {
    platform::RegistryString value = key.readString(valueName);
    return value.state == platform::RegistryValueState::text ? std::move(value.text) : std::string();
}

} // namespace velmora::compat
