#pragma once
// The peers a port case runs against: the recording fake, or the native peers under Windows. A case
// states its steps and what should be seen once; each backend looks with its own means (the fake at the
// calls it recorded, the native one at pixels and window handles).

#include "ui/application.h"
#include "ui/control.h"
#include "ui/picture.h"

#include <vector>

namespace velmora::testing {

// What part of a captured picture should show: every pixel of an area in one colour, or at least one.
struct Probe {
    ui::Rect area;
    ui::Color colour;
    bool everywhere = true;
};

class PortBackend {
public:
    PortBackend() = default;
    PortBackend(const PortBackend&) = delete;
    PortBackend& operator=(const PortBackend&) = delete;
    virtual ~PortBackend() = default;

    virtual ui::Application& app() = 0;
    // The window has been created and shown; a native backend lets it paint before anything is looked at.
    virtual void opened(ui::Window& /*window*/) {}

    // `picture` came from the holder's capture of `child`.
    virtual void captured(const ui::Control& holder, const ui::Control& child, const ui::Picture& picture,
                          const std::vector<Probe>& probes) = 0;
    // A picture of one colour was just blended onto the holder's area; the area should show `shows`.
    virtual void blended(const ui::Control& holder, const ui::Rect& area, int opacity, ui::Color shows) = 0;
    // Around a change of a style the native control takes only at creation.
    virtual void beforeStyleChange(const ui::Control& control) = 0;
    virtual void styleChanged(const ui::Control& control) = 0;
};

} // namespace velmora::testing
