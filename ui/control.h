#pragma once

#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/peer.h"
#include "ui/surface_port.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

class PeerFactory;
class Window;

enum class Cursor { Default, Hand };

// The parent's edges a control keeps its distance to when the parent's client area changes size.
struct Anchors {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

// A control aligned to an edge fills that edge of its parent's client area at its own width.
enum class Align { None, Right };

// The state every control shares. Each setter updates the model and tells the native peer, if any.
class Control {
public:
    Control(Control* parent, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    // The top-level window this control lives in (itself for a window).
    Window& window();
    const Window& window() const;

    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& r);
    void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
    void setWidth(int width) { setBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
    void setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }

    Anchors anchors() const { return anchors_; }
    // The distances to the right and bottom edges are taken from the place the control has now.
    void setAnchors(Anchors anchors);
    Align align() const { return align_; }
    void setAlign(Align align);
    // The area the children are placed in: a window's client area, another control's own size.
    virtual Size clientArea() const { return {bounds_.width, bounds_.height}; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible and enabled, together with every parent: the condition under which input reaches it.
    bool acceptsInput() const;
    bool showing() const;

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    // The control's own font, or its parent's while it has none of its own.
    const Font& font() const;
    void setFont(Font f);
    // Keeps the face, size and style of the font and changes only its colour.
    void setFontColor(Color c);

    std::optional<Color> color() const { return color_; }
    void setColor(Color c);

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);

    // Whether the control can hold the keyboard focus (buttons, boxes, text fields).
    virtual bool focusable() const { return false; }
    // Whether Enter stays with this control when it has the focus instead of pressing the default button.
    virtual bool wantsReturn() const { return false; }

    // The system's window of the control, where it has one (see ControlPeer::systemWindow).
    void* systemWindow() const { return peer_ ? peer_->systemWindow() : nullptr; }
    Size systemWindowSize() const { return peer_ ? peer_->systemWindowSize(clientArea()) : clientArea(); }

    // Gives this control and every control inside it its native peer, parents before their children.
    void createPeers(PeerFactory& factory);
    ControlPeer* peer() const { return peer_.get(); }
    // The drawing port of a control that holds others and has a peer; none otherwise.
    virtual SurfacePort* surface() const { return nullptr; }

protected:
    // Each control kind asks the factory for the peer of its own kind.
    virtual void createPeer(PeerFactory& factory) = 0;
    template <class Port> Port* attachPeer(std::unique_ptr<Port> peer) {
        Port* port = peer.get();
        peer_ = std::move(peer);
        return port;
    }
    void notify(Property what);
    // Updates the text the native side already shows, without echoing it back.
    void assignTextFromPeer(std::string text) { text_ = std::move(text); }
    // Updates the place the native side already shows, without echoing it back.
    void assignBoundsFromPeer(const Rect& r) { bounds_ = r; }
    // The client area has changed size: anchored and aligned children follow.
    void layoutChildren();
    // Runs after the bounds changed through setBounds.
    virtual void boundsChanged(const Rect& before);

private:
    void notifyFontChanged();
    // The place the anchors and the alignment give the control in its parent's client area now.
    Rect laidOut(Rect r) const;
    void rememberEdgeDistances();

    Control* parent_;
    std::string name_;
    std::vector<Control*> children_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string text_;
    std::optional<Font> font_;
    std::optional<Color> color_;
    Cursor cursor_ = Cursor::Default;
    Anchors anchors_;
    Align align_ = Align::None;
    int rightDistance_ = 0;
    int bottomDistance_ = 0;
    std::unique_ptr<ControlPeer> peer_;
};

} // namespace velmora::ui
