#pragma once

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// Brings the launcher to the front and lets it fade back to full opacity.
void returnToLauncher(windowset::WindowSet& windows);

} // namespace velmora::guides
