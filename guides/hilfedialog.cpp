#include "guides/hilfedialog.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::guides {

THilfedialog::THilfedialog(app::WindowSet& windows)
    : ui::Window(windows.application(), "Hilfedialog") {
    ui::applyDesign(*this, {.caption = "Hilfedialog", .clientSize = {554, 503}, .font = ui::Font{}});
}

} // namespace velmora::guides
