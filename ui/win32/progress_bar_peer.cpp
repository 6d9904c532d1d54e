#include "ui/win32/progress_bar_peer.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

namespace {

// Smoothness is taken only when the bar is created.
DWORD barStyle(const ProgressBar& bar) {
    return bar.smooth() ? PBS_SMOOTH : 0;
}

} // namespace

ProgressBarPeer::ProgressBarPeer(ProgressBar& bar, GdiCache& gdi)
    : ChildWindowPeer(bar, gdi, {PROGRESS_CLASSW, barStyle(bar)})
    , bar_(bar) {
    showState();
}

void ProgressBarPeer::showState() {
    HWND hwnd = handle();
    SendMessageW(hwnd, PBM_SETRANGE32, static_cast<WPARAM>(bar_.minimum()),
                 static_cast<LPARAM>(bar_.maximum()));
    SendMessageW(hwnd, PBM_SETSTEP, static_cast<WPARAM>(bar_.step()), 0);
    SendMessageW(hwnd, PBM_SETSTATE, bar_.state() == ProgressState::Error ? PBST_ERROR : PBST_NORMAL, 0);
    SendMessageW(hwnd, PBM_SETPOS, static_cast<WPARAM>(bar_.position()), 0);
}

void ProgressBarPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Progress:
        showState();
        break;
    case Property::Style:
        recreate(barStyle(bar_));
        break;
    case Property::Text:
        break; // a bar shows no text
    default:
        ChildWindowPeer::propertyChanged(what);
        break;
    }
}

} // namespace velmora::ui::win32
