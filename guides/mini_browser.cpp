/*
 * Shows the window set's Form6; the address plays no part in it.
 */
#include "guides/mini_browser.h"

#include "launcher/form6.h"
#include "windowset/window_set.h"

namespace velmora::guides {

void openMiniBrowser(windowset::WindowSet& windows, const std::string& /*address*/) {
    windows.Form6().show();
}

} // namespace velmora::guides
