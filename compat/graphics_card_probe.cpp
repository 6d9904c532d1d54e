// The graphics adapter's name: the walk over the PCI bus's device keys, two levels deep.

#include "compat/registry_text.h"
#include "compat/system_probes.h"

#include <string_view>
#include <vector>

namespace velmora::compat {

namespace {

using platform::RegistryAccess;

// Each key is closed before the next one is opened.
std::vector<std::string> subKeyNames(platform::Registry& registry, const std::string& path) {
    const auto key = registry.openLocalMachineKey(path, RegistryAccess::read);
    return key ? key->subKeyNames() : std::vector<std::string>();
}

// Drivers may record the description indirectly, as "@driver.inf,%resource%;Name": the name is what
// follows the last semicolon.
std::string shownDescription(std::string description) {
    const std::size_t lastSemicolon = description.rfind(';');
    if (description.starts_with('@') && lastSemicolon != std::string::npos) {
        description.erase(0, lastSemicolon + 1);
    }
    return description;
}

// The name a device instance gives, empty unless it is a display adapter: other classes (network
// adapters, for one) have friendly names too.
std::string displayAdapterName(const platform::RegistryKey& instance) {
    if (readText(instance, "Class") != "Display") {
        return {};
    }
    std::string friendlyName = readText(instance, "FriendlyName");
    if (!friendlyName.empty()) {
        return friendlyName;
    }
    if (instance.hasValue("ParentIDPrefix") && instance.hasValue("DeviceDesc")) {
        return shownDescription(readText(instance, "DeviceDesc"));
    }
    return {};
}

} // namespace

std::string FindGraphicsCardName(const platform::SystemInformation& system, platform::Registry& registry,
                                 const platform::Display& display) {
    const std::string base = system.platformId() == platform::platformWindowsNt
                                 ? "SYSTEM\\CurrentControlSet\\Enum\\PCI"
                                 : "Enum\\PCI";
    std::string found;
    for (const std::string& device : subKeyNames(registry, base)) {
        const std::string devicePath = base + "\\" + device;
        for (const std::string& instance : subKeyNames(registry, devicePath)) {
            const auto key = registry.openLocalMachineKey(devicePath + "\\" + instance, RegistryAccess::read);
            if (!key) {
                continue;
            }
            std::string name = displayAdapterName(*key);
            if (!name.empty()) {
                found = std::move(name);
            }
        }
    }
    return found.empty() ? display.primaryDeviceDescription() : found;
}

} // namespace velmora::compat
