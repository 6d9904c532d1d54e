#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

enum class Bevel { None, Raised, Lowered };

// A rectangle that holds other controls; its children's places are inside it. Optional bevels draw its
// inner and outer edge.
class Panel : public Control {
public:
    Panel(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    Bevel bevelInner() const { return bevelInner_; }
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevels(Bevel inner, Bevel outer) {
        bevelInner_ = inner;
        bevelOuter_ = outer;
        notify(Property::Style);
    }

    SurfacePort* surface() const override { return surface_; }

    // The player clicks into the panel or into a window the system shows in it (a video).
    std::function<void()> onClick;
    void click();

protected:
    void createPeer(PeerFactory& factory) override { attachSurface(factory.makePeer(*this)); }
    void attachSurface(std::unique_ptr<SurfacePort> port) { surface_ = attachPeer(std::move(port)); }

private:
    Bevel bevelInner_ = Bevel::None;
    Bevel bevelOuter_ = Bevel::Raised;
    SurfacePort* surface_ = nullptr;
};

} // namespace velmora::ui
