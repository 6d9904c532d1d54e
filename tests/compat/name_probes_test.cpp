// The two name probes against a fake registry: every platform id, missing keys and values, values that
// hold no text, keys a standard user may only read, and the product name Windows 11 keeps from 10.

#include "compat/system_probes.h"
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

// Checks the Windows version and processor name probes, which share one signature and so run
// through one table loop. A row names a platform id, fills a fresh fake registry and states the
// expected text; the loop runs the probe and then checks how it used the registry. Missing,
// unreadable or closed keys and values are expected to end in an empty text or an unchanged name,
// not in an error. One separate test looks only at whether a key was opened.
const std::string ntVersionKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const std::string windows9xVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const std::string processorKey = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

struct Case {
    const char* name;
    // 0 stands for Win32s, 1 for Windows 9x and 2 for NT. 3 is used as an id the probes do not
    // know.
    std::uint32_t platformId;
    std::function<void(FakeRegistry&)> setUp;
    std::string expected;
};

using Probe = std::string (*)(const platform::SystemInformation&, platform::Registry&);

// Takes the probe as a plain function pointer, so a probe with other parameters, such as one that
// needs a display, cannot use this loop.
void expectResults(Probe probe, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        c.setUp(registry);
        platform::FakeSystemInformation system;
        system.platform = c.platformId;
        EXPECT_EQ(probe(system, registry), c.expected);
        // Runs for failing rows too, so a probe that returns early still has to close its key.
        expectReadOnlyOneAtATimeAndClosed(registry);
    }
}

void windows(FakeRegistry& registry, std::string productName, std::string build) {
    // Both values go to the NT key, as the build number decides whether the "10" in the product
    // name becomes "11".
    registry.setString(ntVersionKey, "ProductName", std::move(productName));
    registry.setString(ntVersionKey, "CurrentBuildNumber", std::move(build));
}

TEST(GetWindowsVersionText, ReadsTheProductNameOfTheVersionFamily) {
    // The limit is build 22000: "Windows 10 Pro" with 21999 stays as it is, with 22000 it becomes
    // "Windows 11 Pro". The build must be a number as a whole, so "22000a" changes nothing, and a
    // name without a 10 stays whatever the build.
    const std::vector<Case> cases = {
        {"Win32s needs no registry", 0, [](FakeRegistry&) {}, "Windows 3.1"},
        {"Windows 9x key", 1,
         [](FakeRegistry& r) {
             r.setString(windows9xVersionKey, "ProductName", "Microsoft Windows 98");
             // Both version keys are filled in this row and the next, so reading the wrong one
             // gives the decoy text rather than an empty one.
             r.setString(ntVersionKey, "ProductName", "not this one");
         },
         "Microsoft Windows 98"},
        {"NT key", 2,
         [](FakeRegistry& r) {
             r.setString(windows9xVersionKey, "ProductName", "not this one");
             r.setString(ntVersionKey, "ProductName", "Microsoft Windows 2000");
         },
         "Microsoft Windows 2000"},
        {"unknown platform", 3, [](FakeRegistry& r) { windows(r, "Windows 10 Pro", "19045"); }, ""},
        {"Windows 10 build", 2, [](FakeRegistry& r) { windows(r, "Windows 10 Pro", "19045"); },
         "Windows 10 Pro"},
        {"last build before 11", 2, [](FakeRegistry& r) { windows(r, "Windows 10 Pro", "21999"); },
         "Windows 10 Pro"},
        {"first Windows 11 build", 2, [](FakeRegistry& r) { windows(r, "Windows 10 Pro", "22000"); },
         "Windows 11 Pro"},
        {"later Windows 11 build", 2, [](FakeRegistry& r) { windows(r, "Windows 10 Home", "26100"); },
         "Windows 11 Home"},
        {"server name has no 10 to change", 2,
         [](FakeRegistry& r) { windows(r, "Windows Server 2025 Datacenter", "26100"); },
         "Windows Server 2025 Datacenter"},
        {"build that is no number", 2, [](FakeRegistry& r) { windows(r, "Windows 10 Pro", "22000a"); },
         "Windows 10 Pro"},
        {"no build number", 2,
         [](FakeRegistry& r) { r.setString(ntVersionKey, "ProductName", "Windows 10 Pro"); },
         "Windows 10 Pro"},
        {"key missing", 2, [](FakeRegistry& r) { r.setString(windows9xVersionKey, "ProductName", "x"); }, ""},
        {"value missing", 2,
         [](FakeRegistry& r) { r.setString(ntVersionKey, "CurrentBuildNumber", "22000"); }, ""},
        {"product name holds no text", 2,
         [](FakeRegistry& r) {
             r.setNonText(ntVersionKey, "ProductName");
             // The build alone would mean Windows 11, but without a readable product name there is
             // nothing to change and the result stays empty.
             r.setString(ntVersionKey, "CurrentBuildNumber", "22000");
         },
         ""},
        {"build number holds no text", 2,
         [](FakeRegistry& r) {
             r.setString(ntVersionKey, "ProductName", "Windows 10 Pro");
             // An unreadable build must not cost the product name, which is returned unchanged.
             r.setNonText(ntVersionKey, "CurrentBuildNumber");
         },
         "Windows 10 Pro"},
        {"key a standard user may only read", 2,
         [](FakeRegistry& r) {
             windows(r, "Windows 10 Pro", "19045");
             // Set after the values are written. The key can still be read, so a probe asking only
             // for read access gets its answer.
             r.setAccess(ntVersionKey, FakeKeyAccess::readOnly);
         },
         "Windows 10 Pro"},
        {"key nobody may open", 2,
         [](FakeRegistry& r) {
             windows(r, "Windows 10 Pro", "19045");
             // The values are still there, but a key that does not open gives the same empty text
             // as a missing one.
             r.setAccess(ntVersionKey, FakeKeyAccess::none);
         },
         ""},
    };
    expectResults(GetWindowsVersionText, cases);
}

TEST(GetWindowsVersionText, Win32sOpensNoKey) {
    FakeRegistry registry;
    platform::FakeSystemInformation system;
    system.platform = 0;
    // The text is checked in the table above; only the recorded opens matter here.
    GetWindowsVersionText(system, registry);
    EXPECT_TRUE(registry.opens().empty());
}

TEST(GetProcessorNameText, ReadsTheFirstProcessorsName) {
    // Shared by several rows, so the platform rows differ in nothing but their id.
    const auto named = [](FakeRegistry& r) {
        r.setString(processorKey, "ProcessorNameString", "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz");
        // A second processor with another name shows up if the probe reads past key 0.
        r.setString("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\1", "ProcessorNameString", "second");
    };
    const std::string name = "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz";
    // Platforms 0 and 3 expect an empty text although the name is present, so the platform id is
    // what decides there.
    const std::vector<Case> cases = {
        {"Win32s", 0, named, ""},
        {"Windows 9x", 1, named, name},
        {"NT", 2, named, name},
        {"unknown platform", 3, named, ""},
        {"key missing", 2, [](FakeRegistry& r) { r.addKey("HARDWARE\\DESCRIPTION\\System"); }, ""},
        {"value missing", 2, [](FakeRegistry& r) { r.setString(processorKey, "Identifier", "x86"); }, ""},
        {"value holds no text", 2, [](FakeRegistry& r) { r.setNonText(processorKey, "ProcessorNameString"); },
         ""},
        {"key a standard user may only read", 2,
         [&](FakeRegistry& r) {
             // Uses the outer lambda by reference, which is valid because the cases run before
             // this test returns.
             named(r);
             r.setAccess(processorKey, FakeKeyAccess::readOnly);
         },
         name},
    };
    expectResults(GetProcessorNameText, cases);
}

} // namespace
} // namespace velmora::compat
