#include "ui/win32/spin_edit_peer.h"

#include "ui/win32/window_text.h"

#include <commctrl.h>

#include <charconv>
#include <stdexcept>

namespace velmora::ui::win32 {

SpinEditPeer::SpinEditPeer(SpinEdit& spin, GdiCache& gdi)
    : ChildWindowPeer(spin, gdi, {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER, WS_EX_CLIENTEDGE})
    , spin_(spin) {
    arrows_.reset(CreateWindowExW(0, UPDOWN_CLASSW, L"",
                                  WS_CHILD | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS |
                                      UDS_NOTHOUSANDS | (spin.visible() ? WS_VISIBLE : 0),
                                  0, 0, 0, 0, GetParent(handle()), nullptr, GetModuleHandleW(nullptr),
                                  nullptr));
    if (!arrows_)
        throw std::runtime_error("Die Pfeile des Elements " + spin.name() +
                                 " konnten nicht angelegt werden.");
    SendMessageW(arrows_.get(), UDM_SETRANGE32, static_cast<WPARAM>(spin.minValue()), spin.maxValue());
    placeArrows();
}

void SpinEditPeer::placeArrows() {
    // The arrows write the value into the field themselves; that is the model's value, not the player's.
    writing_ = true;
    SendMessageW(arrows_.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(handle()), 0);
    SendMessageW(arrows_.get(), UDM_SETPOS32, 0, spin_.value());
    ShowWindow(arrows_.get(), spin_.visible() ? SW_SHOWNA : SW_HIDE);
    EnableWindow(arrows_.get(), spin_.enabled());
    writing_ = false;
}

void SpinEditPeer::propertyChanged(Property what) {
    // The field reports the program's own writes as changes too.
    writing_ = true;
    ChildWindowPeer::propertyChanged(what);
    writing_ = false;
    if (what == Property::Bounds || what == Property::Visible || what == Property::Enabled ||
        what == Property::Value)
        placeArrows();
}

void SpinEditPeer::rescaled() {
    ChildWindowPeer::rescaled();
    placeArrows();
}

void SpinEditPeer::command(WORD code) {
    if (code != EN_CHANGE || writing_) {
        ChildWindowPeer::command(code);
        return;
    }
    const std::string text = windowText(handle());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size())
        spin_.valueEditedByPlayer(value);
}

} // namespace velmora::ui::win32
