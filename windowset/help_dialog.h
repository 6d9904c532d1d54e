#pragma once

namespace velmora::windowset {

// The help dialog, for the windows that offer it. The help dialog implements it.
class HelpDialog {
public:
    virtual void showHelp() = 0;
    // Whether it is on the screen: the mini browser, opened from it, then leaves the launcher hidden.
    virtual bool helpShown() const = 0;

protected:
    ~HelpDialog() = default;
};

} // namespace velmora::windowset
