#pragma once

#include <string>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// Opens a web page in the mini browser. The browser window shows itself; it does not load the address
// yet, since the window has no browser control so far.
void openMiniBrowser(windowset::WindowSet& windows, const std::string& address);

} // namespace velmora::guides
