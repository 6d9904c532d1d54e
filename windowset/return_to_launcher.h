#pragma once

namespace velmora::windowset {

// What a window that the launcher's menu opened does to the launcher when it closes. The launcher
// implements it.
class ReturnToLauncher {
public:
    // Lets the launcher fade back to full opacity where it stands, shown or hidden.
    virtual void fadeLauncherIn() = 0;
    // Brings the launcher to the front and lets it fade back to full opacity.
    virtual void bringLauncherBack() = 0;

protected:
    ~ReturnToLauncher() = default;
};

} // namespace velmora::windowset
