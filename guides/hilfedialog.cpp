#include "guides/hilfedialog.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::guides {

THilfedialog::THilfedialog(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Hilfedialog") {
    ui::applyDesign(*this, {.caption = "Hilfedialog", .clientSize = {554, 503}, .font = ui::Font{}});
}

} // namespace velmora::guides
