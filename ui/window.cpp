/*
 * Keeps the state of a top-level window and passes changes to its native peer through notify. The
 * outer bounds and the client area are tracked separately, and sizedByFrame_ records whether the
 * outer size changed after the client size was set. Showing a window builds its peers on first
 * use, and most handlers run through the application object. Keys and shortcuts end in a click on
 * a button or menu item, the Escape handler or a move of the focus.
 */
#include "ui/window.h"

#include "ui/application.h"
#include "ui/button.h"
#include "ui/main_menu.h"
#include "ui/peer_factory.h"

#include <algorithm>

namespace velmora::ui {

Window::Window(Application& app, std::string name)
    : Control(nullptr, std::move(name))
    , app_(app) {
    setVisible(false);
    setColor(colors::buttonFace);
    app_.windowCreated(*this);
}

Window::~Window() {
    app_.windowDestroyed(*this);
}

void Window::setClientSize(Size size) {
    // Cleared even when the size is unchanged, since setting the client size makes it the one that
    // counts again.
    sizedByFrame_ = false;
    if (size == clientSize_)
        return;
    clientSize_ = size;
    notify(Property::ClientSize);
    layoutChildren();
}

void Window::assignClientSize(Size size) {
    if (size == clientSize_)
        return;
    clientSize_ = size;
    layoutChildren();
}

void Window::clientSizedByPeer(Size size) {
    assignClientSize(size);
}

void Window::boundsChanged(const Rect& before) {
    // A mere move leaves the flag alone: going from 10, 10, 300, 200 to 50, 10, 300, 200 keeps a
    // size set by the client area.
    if (before.width != width() || before.height != height())
        sizedByFrame_ = true;
    // Without a frame the client area is the whole window.
    if (borderStyle_ == BorderStyle::None)
        assignClientSize({width(), height()});
}

void Window::setBorderStyle(BorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    notify(Property::Bounds);
    // Passing the current bounds as the old ones leaves sizedByFrame_ as it is; the call matters
    // for None, where the client area becomes the whole window.
    boundsChanged(bounds());
}

void Window::setWindowState(WindowState state) {
    if (state == windowState_)
        return;
    // Saved before setBounds below replaces them with the screen's size.
    if (state == WindowState::Maximized)
        normalBounds_ = bounds();
    windowState_ = state;
    notify(Property::WindowState);
    if (state == WindowState::Normal) {
        setBounds(normalBounds_);
        return;
    }
    const Size screen = app_.screenSize();
    if (screen.width > 0 && screen.height > 0)
        setBounds({0, 0, screen.width, screen.height});
}

void Window::createPeer(PeerFactory& factory) {
    surface_ = attachPeer(factory.makePeer(*this));
}

void Window::setAlphaBlend(bool on) {
    if (on == alphaBlend_)
        return;
    alphaBlend_ = on;
    notify(Property::Opacity);
}

void Window::setAlphaBlendValue(int value) {
    // Values out of range end at the nearer limit: 300 becomes 255, -5 becomes 0.
    value = std::clamp(value, 0, 255);
    if (value == alphaBlendValue_)
        return;
    alphaBlendValue_ = value;
    notify(Property::Opacity);
}

bool Window::setFocus(Control& control) {
    if (&control.window() != this || !control.focusable() || !control.acceptsInput())
        return false;
    focused_ = &control;
    // A control without a peer still becomes the focused one in the model.
    if (auto* p = control.peer())
        p->propertyChanged(Property::Focus);
    return true;
}

void Window::create() {
    if (created_)
        return;
    // Set before the handler runs, so that a create() called from inside it returns at once.
    created_ = true;
    if (onCreate)
        app_.runCreation(onCreate);
}

void Window::makePeers() {
    auto* factory = app_.peerFactory();
    // Without a factory peersMade_ stays false, so a later call can still build the peers.
    if (peersMade_ || !factory)
        return;
    peersMade_ = true;
    createPeers(*factory);
}

void Window::show() {
    if (visible()) {
        bringToFront();
        return;
    }
    makePeers();
    setVisible(true);
    app_.log().write("Fenster gezeigt: " + name() + " \"" + caption() + "\"");
    bringToFront();
    if (onShow)
        app_.runHandler(onShow);
}

void Window::hide() {
    setVisible(false);
}

void Window::close() {
    if (onClose)
        app_.runHandler(onClose);
    // Closing the main window ends the application; another window is hidden, not destroyed, and
    // show() can bring it back.
    if (app_.mainWindow() == this) {
        app_.terminate();
        return;
    }
    hide();
}

void Window::bringToFront() {
    app_.bringToFront(*this);
    notify(Property::ZOrder);
}

void Window::closeBox() {
    app_.deliverInput([this] {
        // A hidden window is not asked at all, and an unset onCloseQuery counts as consent.
        if (!visible() || (onCloseQuery && !onCloseQuery()))
            return;
        close();
    });
}

namespace {

// Collects depth-first, a control before its children, which gives the Tab order. A control that
// cannot take the focus is left out, but its children are still visited.
void collectFocusable(Control& c, std::vector<Control*>& out) {
    for (Control* child : c.children()) {
        if (child->focusable() && child->acceptsInput())
            out.push_back(child);
        collectFocusable(*child, out);
    }
}

// The first match in depth-first order wins. A button that accepts no input is passed over, so it
// does not block a later one with the same letter.
Button* buttonWithMnemonic(Control& c, char letter) {
    for (Control* child : c.children()) {
        auto* button = dynamic_cast<Button*>(child);
        if (button && button->acceptsInput() && mnemonicLetter(button->caption()) == letter)
            return button;
        if (Button* inside = buttonWithMnemonic(*child, letter))
            return inside;
    }
    return nullptr;
}

} // namespace

void Window::moveFocus(bool forward) {
    std::vector<Control*> order;
    collectFocusable(*this, order);
    if (order.empty())
        return;
    auto it = std::find(order.begin(), order.end(), focused_);
    // When the focused control is not in the list, the start is chosen so that the step lands on
    // the first control going forward and on the last going back. With three controls, forward
    // gives (2 + 1) % 3 = 0 and back gives (0 + 3 - 1) % 3 = 2. Adding the size before subtracting
    // keeps the unsigned index from wrapping.
    std::size_t i = it == order.end() ? (forward ? order.size() - 1 : 0) : std::size_t(it - order.begin());
    i = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    setFocus(*order[i]);
}

bool Window::key(Key k) {
    switch (k) {
    case Key::Enter: {
        if (focused_ && focused_->wantsReturn() && focused_->acceptsInput())
            return false;
        auto* focusedButton = dynamic_cast<Button*>(focused_);
        // A focused button goes before the default button if it accepts input. Enter counts as
        // used even when neither can be clicked.
        Button* target = focusedButton && focusedButton->acceptsInput() ? focusedButton : defaultButton_;
        if (target && target->acceptsInput())
            target->click();
        return true;
    }
    case Key::Escape:
        // A cancel button shuts out onEscape even while it accepts no input; Escape then does
        // nothing but still counts as used.
        if (cancelButton_) {
            if (cancelButton_->acceptsInput())
                cancelButton_->click();
        } else if (onEscape) {
            app_.deliverInput([this] {
                // Tested when the function runs, not when the key arrives.
                if (acceptsInput() && onEscape)
                    onEscape();
            });
        }
        return true;
    case Key::Tab:
    case Key::ShiftTab:
        moveFocus(k == Key::Tab);
        return true;
    }
    return false;
}

bool Window::shortcut(const ShortCut& pressed) {
    if (MenuItem* item = mainMenu_ ? mainMenu_->itemFor(pressed) : nullptr) {
        item->click();
        return true;
    }
    // Ctrl or Shift rules out a mnemonic, so AltGr, which Windows reports as Ctrl+Alt, presses no
    // button.
    const bool altAlone = pressed.alt && !pressed.ctrl && !pressed.shift;
    if (Button* button = altAlone ? buttonWithMnemonic(*this, pressed.letter) : nullptr) {
        button->click();
        return true;
    }
    return false;
}

} // namespace velmora::ui
