#pragma once

#include "ui/control.h"
#include "ui/shortcut.h"

#include <functional>

namespace velmora::ui {

class Application;
class Button;
class MainMenu;

enum class BorderStyle {
    Dialog,   // fixed dialog frame with a close box only
    Single,   // fixed frame with minimise and maximise boxes
    Sizeable, // ordinary resizable frame
    None,     // no frame and no caption
};

enum class Placement {
    Designed,     // at the designed left and top
    ScreenCenter, // centred on the screen each time it is shown
    SystemDefault,
};

enum class WindowState { Normal, Maximized };

enum class Key { Enter, Escape, Tab, ShiftTab };

// A top-level window of the window set. Created hidden; shown and hidden by the hand-over operations.
class Window : public Control {
public:
    Window(Application& app, std::string name);
    ~Window() override;

    Application& application() { return app_; }

    const std::string& caption() const { return text(); }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    Size clientSize() const { return clientSize_; }
    void setClientSize(Size size);
    Size clientArea() const override { return clientSize_; }
    // The native side reports the client area the system gave the window.
    void clientSizedByPeer(Size size);
    // Whether the window's code set its outer size after its client area: a native side made later takes
    // the frame's size then, and the client area follows from it as the system draws the frame.
    bool sizedByFrame() const { return sizedByFrame_; }
    // The player maximised or restored the window through its frame.
    void windowStateChangedByPeer(WindowState state) { windowState_ = state; }

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    Placement placement() const { return placement_; }
    void setPlacement(Placement placement) { placement_ = placement; }
    WindowState windowState() const { return windowState_; }
    // Maximising keeps the bounds it had and fills the screen; the normal state returns to them.
    void setWindowState(WindowState state);
    const Rect& normalBounds() const { return normalBounds_; }

    // Whole-window opacity; it takes effect only while alpha blending is switched on.
    bool alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    int alphaBlendValue() const { return alphaBlendValue_; }
    void setAlphaBlendValue(int value);

    Button* defaultButton() const { return defaultButton_; }
    void setDefaultButton(Button* b) { defaultButton_ = b; }
    Button* cancelButton() const { return cancelButton_; }
    void setCancelButton(Button* b) { cancelButton_ = b; }

    void setMainMenu(MainMenu* menu) { mainMenu_ = menu; }

    Control* focusedControl() const { return focused_; }
    // Moves the focus to a control that can take it now; returns whether it moved.
    bool setFocus(Control& control);
    // The native side reports where the focus went on its own (a click, the Tab key of a native dialog).
    void focusMovedByPeer(Control* control) { focused_ = control; }
    // The native side placed the window itself (centred, or where the system puts new windows): left, top
    // and the outer size follow, so that a later change of one of them keeps the others.
    void placedByPeer(const Rect& frame) { assignBoundsFromPeer(frame); }

    SurfacePort* surface() const override { return surface_; }

    std::function<void()> onCreate;
    std::function<void()> onShow;
    std::function<void()> onClose;
    // Asked when the player closes the window (its close box, Alt+F4); false keeps it as it is.
    std::function<bool()> onCloseQuery;
    // Runs for Esc when the window has no cancel button.
    std::function<void()> onEscape;

    // Runs the creation handler once. The native side is made later, when the window is first shown:
    // a window the player has not opened yet costs nothing at start.
    void create();
    // Builds the native peers now, if there is a native side and they are not built yet; each reads the
    // model's whole state as it is then.
    void makePeers();

    // The hand-over operations.
    void show();
    void hide();
    void close();
    void bringToFront();

    // Player input.
    void closeBox();
    // Returns whether the model used the key; unused keys go on to the focused native control.
    bool key(Key k);
    // A letter key with its modifiers, whatever control has the focus: the main menu's item with this
    // shortcut, else with Alt alone the button whose caption marks the letter. Returns whether one took it.
    bool shortcut(const ShortCut& pressed);

protected:
    void createPeer(PeerFactory& factory) override;
    void boundsChanged(const Rect& before) override;

private:
    void moveFocus(bool forward);
    // A new client area without telling the peer, which knows it already or follows the bounds.
    void assignClientSize(Size size);

    Application& app_;
    Size clientSize_;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    Placement placement_ = Placement::SystemDefault;
    WindowState windowState_ = WindowState::Normal;
    Rect normalBounds_;
    SurfacePort* surface_ = nullptr;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    MainMenu* mainMenu_ = nullptr;
    Control* focused_ = nullptr;
    bool created_ = false;
    bool peersMade_ = false;
    bool sizedByFrame_ = false;
};

} // namespace velmora::ui
