/*
 * Shows the window set's Form3, then enables the fadein of that same form.
 */
#include "guides/return_to_launcher.h"

#include "launcher/form3.h"
#include "windowset/window_set.h"

namespace velmora::guides {

void returnToLauncher(windowset::WindowSet& windows) {
    windows.Form3().show();
    windows.Form3().fadein.setEnabled(true);
}

} // namespace velmora::guides
