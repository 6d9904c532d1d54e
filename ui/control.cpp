#include "ui/control.h"

#include "ui/window.h"

#include <algorithm>

namespace velmora::ui {

namespace {
const Font defaultFont{};
}

Control::Control(Control* parent, std::string name)
    : parent_(parent)
    , name_(std::move(name)) {
    if (parent_)
        parent_->children_.push_back(this);
}

Control::~Control() {
    peer_.reset();
    if (parent_)
        std::erase(parent_->children_, this);
}

Window& Control::window() {
    Control* c = this;
    while (c->parent_)
        c = c->parent_;
    return static_cast<Window&>(*c);
}

const Window& Control::window() const {
    return const_cast<Control*>(this)->window();
}

void Control::setBounds(const Rect& r) {
    if (r == bounds_)
        return;
    bounds_ = r;
    notify(Property::Bounds);
}

void Control::setVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    notify(Property::Visible);
}

void Control::setEnabled(bool e) {
    if (e == enabled_)
        return;
    enabled_ = e;
    notify(Property::Enabled);
}

bool Control::acceptsInput() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_ || !c->enabled_)
            return false;
    return true;
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

void Control::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    notify(Property::Text);
}

const Font& Control::font() const {
    for (const Control* c = this; c; c = c->parent_)
        if (c->font_)
            return *c->font_;
    return defaultFont;
}

void Control::setFont(Font f) {
    font_ = std::move(f);
    notifyFontChanged();
}

void Control::setFontColor(Color c) {
    Font f = font();
    f.color = c;
    setFont(std::move(f));
}

void Control::notifyFontChanged() {
    notify(Property::Font);
    // Children without a font of their own show this one.
    for (Control* child : children_)
        if (!child->font_)
            child->notifyFontChanged();
}

void Control::setColor(Color c) {
    if (color_ == c)
        return;
    color_ = c;
    notify(Property::Color);
}

void Control::setCursor(Cursor c) {
    if (c == cursor_)
        return;
    cursor_ = c;
    notify(Property::Cursor);
}

void Control::createPeers(PeerFactory& factory) {
    createPeer(factory);
    for (Control* child : children_)
        child->createPeers(factory);
}

void Control::notify(Property what) {
    if (peer_)
        peer_->propertyChanged(what);
}

} // namespace velmora::ui
