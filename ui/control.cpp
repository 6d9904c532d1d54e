/*
 * Holds the model of a tree of controls and passes changes on to the native peer, if there is one.
 * A setter that tells the peer stores the new value first and then calls notify, so a peer that
 * reads the model back sees the new state. Bounds changes also run downwards: setBounds reaches
 * layoutChildren through boundsChanged, which places anchored and aligned children and repeats the
 * step inside them. Fonts and input state are looked up along the parent chain instead.
 */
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
    // The destructor still reaches into the parent's list, so a child must be destroyed before its
    // parent.
    if (parent_)
        std::erase(parent_->children_, this);
}

Window& Control::window() {
    Control* c = this;
    while (c->parent_)
        c = c->parent_;
    // The cast is unchecked: a control without a parent must be a Window.
    return static_cast<Window&>(*c);
}

const Window& Control::window() const {
    return const_cast<Control*>(this)->window();
}

void Control::setBounds(const Rect& r) {
    const Rect placed = align_ == Align::None ? r : laidOut(r);
    if (placed == bounds_)
        return;
    const Rect before = bounds_;
    bounds_ = placed;
    rememberEdgeDistances();
    notify(Property::Bounds);
    boundsChanged(before);
}

void Control::boundsChanged(const Rect& before) {
    // Children are placed relative to this control, so a pure move leaves them alone.
    if (before.width != bounds_.width || before.height != bounds_.height)
        layoutChildren();
}

void Control::setAnchors(Anchors anchors) {
    anchors_ = anchors;
    rememberEdgeDistances();
}

void Control::setAlign(Align align) {
    align_ = align;
    setBounds(bounds_);
}

// With the parent 400 wide and the control at left 300, width 80, the right distance is 20. In
// laidOut a parent grown to 500 then gives left 400 when only the right edge is anchored, or width
// 180 when both are.
void Control::rememberEdgeDistances() {
    if (!parent_)
        return;
    const Size area = parent_->clientArea();
    rightDistance_ = area.width - bounds_.right();
    bottomDistance_ = area.height - bounds_.bottom();
}

Rect Control::laidOut(Rect r) const {
    if (!parent_)
        return r;
    const Size area = parent_->clientArea();
    // Alignment wins over anchors: width 80 in a 300 by 200 area gives {220, 0, 80, 200}.
    if (align_ == Align::Right)
        return {area.width - r.width, 0, r.width, area.height};
    if (anchors_.right) {
        if (anchors_.left)
            r.width = area.width - rightDistance_ - r.left;
        else
            r.left = area.width - rightDistance_ - r.width;
    }
    if (anchors_.bottom) {
        if (anchors_.top)
            r.height = area.height - bottomDistance_ - r.top;
        else
            r.top = area.height - bottomDistance_ - r.height;
    }
    return r;
}

void Control::layoutChildren() {
    for (Control* child : children_) {
        // Without a right or bottom anchor or an alignment, the parent's size changes nothing
        // here.
        if (child->align_ == Align::None && !child->anchors_.right && !child->anchors_.bottom)
            continue;
        const Rect placed = child->laidOut(child->bounds_);
        if (placed == child->bounds_)
            continue;
        const Rect before = child->bounds_;
        // The distances stay those of the design, so a child that was pushed out comes back.
        child->bounds_ = placed;
        child->notify(Property::Bounds);
        child->boundsChanged(before);
    }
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
    // Starts from the font in effect, so the control then has its own font and stops following its
    // parent's.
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
