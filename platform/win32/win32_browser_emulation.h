#pragma once
// The browser-emulation feature value: per user, for this executable's file name, the IE 11 mode.

#include "platform/browser_emulation.h"

#include <string>

namespace velmora::platform {

// The system's key of the feature, under HKEY_CURRENT_USER.
inline constexpr const wchar_t* browserEmulationKey =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";
// Pages are shown in the standards mode of the newest engine, whatever they declare.
inline constexpr unsigned long currentBrowserMode = 11001;

class Win32BrowserEmulation final : public BrowserEmulation {
public:
    // `keyPath` under HKEY_CURRENT_USER: the system's, or a test's own.
    explicit Win32BrowserEmulation(std::wstring keyPath = browserEmulationKey)
        : keyPath_(std::move(keyPath)) {}
    ModeOutcome requestCurrentMode() override;

private:
    std::wstring keyPath_;
};

} // namespace velmora::platform
