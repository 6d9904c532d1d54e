#include "ui/win32/progress_bar_peer.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

namespace {

DWORD barStyle(const ProgressBar& bar) {
    return bar.smooth() ? PBS_SMOOTH : 0;
}

WPARAM nativeState(ProgressState state) {
    switch (state) {
    case ProgressState::Error:
        return PBST_ERROR;
    case ProgressState::Paused:
        return PBST_PAUSED;
    case ProgressState::Normal:
        break;
    }
    return PBST_NORMAL;
}

} // namespace

ProgressBarPeer::ProgressBarPeer(ProgressBar& bar, GdiCache& gdi)
    : ChildWindowPeer(bar, gdi, {PROGRESS_CLASSW, barStyle(bar)})
    , bar_(bar) {
    showState();
}

void ProgressBarPeer::showState() {
    HWND hwnd = handle();
    SendMessageW(hwnd, PBM_SETRANGE32, static_cast<WPARAM>(bar_.minimum()), bar_.maximum());
    SendMessageW(hwnd, PBM_SETPOS, static_cast<WPARAM>(bar_.position()), 0);
    SendMessageW(hwnd, PBM_SETSTATE, nativeState(bar_.state()), 0);
}

void ProgressBarPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Value:
        showState();
        break;
    case Property::Style:
        recreate(barStyle(bar_));
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

} // namespace velmora::ui::win32
