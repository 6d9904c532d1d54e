// The walk over the PCI device keys against a fake registry: which keys give a name, which one wins,
// keys that do not open, values of the wrong type, indirect descriptions and the fallback to the primary
// display device.

#include "compat/system_probes.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_system_information.h"
#include "tests/compat/registry_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::compat {
namespace {

using platform::FakeKeyAccess;
using platform::FakeRegistry;

// Checks FindGraphicsCardName by filling a fake registry, running the probe and comparing the name
// it returns. A table row's setUp writes values to instance keys two levels below a PCI key, and
// the loop builds a new registry, system and display per row so that no row sees another's keys.
// After the result, the shared registry check looks at how the probe opened those keys. A second
// test ignores the name and compares the sequence of opened paths instead.
const std::string pci = "SYSTEM\\CurrentControlSet\\Enum\\PCI";
const std::string displayKey = pci + "\\VEN_10DE&DEV_1B80\\4&1a2b3c4d&0&0008";
// Rows that need a later adapter write this key after displayKey. The fake hands keys out in the
// order they were added, so swapping the two writes would swap which one is walked last.
const std::string secondDisplayKey = pci + "\\VEN_1002&DEV_67DF\\4&2b3c4d5e&0&0010";
const std::string networkKey = pci + "\\VEN_8086&DEV_15B8\\3&11583659&0&FE";
const std::string audioKey = pci + "\\VEN_8086&DEV_A170\\3&11583659&0&FC";

// A display adapter as the system records it, without a friendly name.
void displayAdapter(FakeRegistry& registry, const std::string& key, std::string description) {
    // A key without a friendly name needs all three of these values to give a name. Rows that drop
    // or spoil one of them expect the key to be passed over.
    registry.setString(key, "Class", "Display");
    registry.setString(key, "ParentIDPrefix", "5&3a4b5c6d&0");
    registry.setString(key, "DeviceDesc", std::move(description));
}

struct Case {
    const char* name;
    // 2 starts the walk at pci, 1 at Enum\PCI directly below the root.
    std::uint32_t platformId;
    std::function<void(FakeRegistry&)> setUp;
    // Left empty where the walk alone is under test, so a walk that finds nothing then has to end
    // in an empty name.
    std::string primaryDevice; // what the system names as the primary display device
    std::string expected;
};

TEST(FindGraphicsCardName, TakesTheLastDisplayAdapterOfTheWalk) {
    const std::vector<Case> cases = {
        {"no PCI key, no display device", 2, [](FakeRegistry&) {}, "", ""},
        {"description of a display adapter", 2,
         [](FakeRegistry& r) { displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080"); }, "",
         "NVIDIA GeForce GTX 1080"},
        {"friendly name before description", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "Standard VGA");
             // Both texts now sit on the same key, so the result shows which value is preferred.
             r.setString(displayKey, "FriendlyName", "NVIDIA GeForce GTX 1080");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"empty friendly name leaves the description", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // An empty text counts as a missing one. Taking it as found would hide the usable
             // description.
             r.setString(displayKey, "FriendlyName", "");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"indirect description", 2,
         [](FakeRegistry& r) {
             // With a leading @ the name is what follows the semicolon. The next row has a
             // semicolon but no @ and keeps its whole text, so the semicolon alone must not cut.
             displayAdapter(r, displayKey, "@oem23.inf,%nvidia_dev.1b80%;NVIDIA GeForce GTX 1080");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"plain description with a semicolon stays whole", 2,
         [](FakeRegistry& r) { displayAdapter(r, displayKey, "Adapter; rev. 2"); }, "", "Adapter; rev. 2"},
        {"network adapter with a friendly name walked later", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // Added after the display key and given a friendly name, so a walk that skipped the
             // class check would end with the Ethernet text.
             r.setString(networkKey, "Class", "Net");
             r.setString(networkKey, "FriendlyName", "Intel(R) Ethernet Connection I219-V");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"friendly name without a class", 2,
         [](FakeRegistry& r) {
             // No Class value is written at all, which rules the key out just as a different class
             // does.
             r.setString(networkKey, "FriendlyName", "Intel(R) Ethernet Connection I219-V");
         },
         "", ""},
        {"the later of two display adapters", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // Both keys are complete, so the walk must not stop at its first hit: the second name
             // replaces the first.
             displayAdapter(r, secondDisplayKey, "Radeon RX 580");
         },
         "", "Radeon RX 580"},
        {"a later adapter without a parent prefix keeps the earlier name", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // Written by hand rather than through displayAdapter, because ParentIDPrefix has to
             // be missing. Class and description alone do not let this key replace the name.
             r.setString(secondDisplayKey, "Class", "Display");
             r.setString(secondDisplayKey, "DeviceDesc", "Radeon RX 580");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"a later adapter without a description keeps the earlier name", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             r.setString(secondDisplayKey, "Class", "Display");
             // Class and prefix both pass here, but there is no text to take. The earlier name
             // must not be overwritten with an empty one.
             r.setString(secondDisplayKey, "ParentIDPrefix", "5&1&0");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"class compared with its letter case", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // Replaces the "Display" that displayAdapter has just written, so this line must come
             // second.
             r.setString(displayKey, "Class", "display");
         },
         "", ""},
        {"other classes give nothing", 2,
         [](FakeRegistry& r) {
             // Prefix and description are present, so the class is the only thing that can rule
             // this key out.
             r.setString(audioKey, "Class", "MEDIA");
             r.setString(audioKey, "ParentIDPrefix", "4&1&0");
             r.setString(audioKey, "DeviceDesc", "High Definition Audio");
         },
         "", ""},
        {"class of the wrong type", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // The value still exists but holds no text, so it cannot match "Display".
             r.setNonText(displayKey, "Class");
         },
         "", ""},
        {"description of the wrong type, the walk goes on", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             displayAdapter(r, secondDisplayKey, "");
             // Spoils the description after the helper wrote it. The key then counts as one
             // without a description, and the first name stays.
             r.setNonText(secondDisplayKey, "DeviceDesc");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"friendly name of the wrong type leaves the description", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             // Handled like an empty friendly name: the probe falls back to DeviceDesc on the same
             // key.
             r.setNonText(displayKey, "FriendlyName");
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"instance key that does not open", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             displayAdapter(r, secondDisplayKey, "Radeon RX 580");
             // The three access rows close one level each: here the instance, then the device
             // above it, then the base key. The first two lose only the second adapter, the last
             // loses the whole walk.
             r.setAccess(secondDisplayKey, FakeKeyAccess::none);
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"device key that does not open", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             displayAdapter(r, secondDisplayKey, "Radeon RX 580");
             r.setAccess(pci + "\\VEN_1002&DEV_67DF", FakeKeyAccess::none);
         },
         "", "NVIDIA GeForce GTX 1080"},
        {"base key that does not open", 2,
         [](FakeRegistry& r) {
             displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080");
             r.setAccess(pci, FakeKeyAccess::none);
         },
         "", ""},
        {"Windows 9x walks Enum\\PCI", 1,
         [](FakeRegistry& r) {
             // A complete adapter under the NT path, which would be returned if the platform id
             // did not choose the base key.
             displayAdapter(r, displayKey, "not this one");
             displayAdapter(r, "Enum\\PCI\\VEN_121A&DEV_0005\\000800", "3Dfx Voodoo3");
         },
         "", "3Dfx Voodoo3"},
        {"nothing found: the primary display device", 2,
         [](FakeRegistry& r) {
             // The walk does meet a key here, but one that gives no name, so the fallback depends
             // on the result and not on an empty tree.
             r.setString(networkKey, "FriendlyName", "Intel(R) Ethernet Connection I219-V");
         },
         "Wine Adapter", "Wine Adapter"},
        {"found: the walk before the primary display device", 2,
         [](FakeRegistry& r) { displayAdapter(r, displayKey, "NVIDIA GeForce GTX 1080"); }, "Wine Adapter",
         "NVIDIA GeForce GTX 1080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        c.setUp(registry);
        platform::FakeSystemInformation system;
        system.platform = c.platformId;
        platform::FakeDisplay display;
        display.deviceDescription = c.primaryDevice;
        EXPECT_EQ(FindGraphicsCardName(system, registry, display), c.expected);
        // Has to follow the probe call, since it judges the opens recorded in this registry.
        expectReadOnlyOneAtATimeAndClosed(registry);
    }
}

TEST(FindGraphicsCardName, WalksDevicesAndInstancesInTheRegistrysOrder) {
    FakeRegistry registry;
    // Added against alphabetical order on both levels, B before A and 2 before 1, so a walk that
    // sorted its keys would fail.
    registry.addKey(pci + "\\B\\2");
    registry.addKey(pci + "\\B\\1");
    registry.addKey(pci + "\\A\\1");
    platform::FakeSystemInformation system;
    platform::FakeDisplay display;
    FindGraphicsCardName(system, registry, display);
    std::vector<std::string> opened;
    for (const auto& open : registry.opens()) {
        // Cuts the base path off by its length: the base key itself becomes "" and its first
        // instance "\\B\\2". This relies on the fake system's default platform leading the walk to
        // pci.
        opened.push_back(open.path.substr(pci.size()));
    }
    // Depth first: the instances of B come before A is opened, and no key is opened twice.
    const std::vector<std::string> expected = {"", "\\B", "\\B\\2", "\\B\\1", "\\A", "\\A\\1"};
    EXPECT_EQ(opened, expected);
}

} // namespace
} // namespace velmora::compat
