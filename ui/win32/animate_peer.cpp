#include "ui/win32/animate_peer.h"

#include "ui/win32/checked_call.h"
#include "ui/win32/control_messages.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

namespace {

// The file-copy animation among shell32's resources.
constexpr WORD fileCopyAnimation = 161;

} // namespace

AnimatePeer::AnimatePeer(Animate& animation, GdiCache& gdi)
    : NativePeer(animation)
    , shell_(LoadLibraryExW(L"shell32.dll", nullptr, 0))
    , window_(animation, gdi, {ANIMATE_CLASSW, ACS_TRANSPARENT | ACS_CENTER}) {
    // Without the animation the control stays empty, which says nothing wrong: the failure is logged.
    if (!checkedCall(shell_.get() != nullptr, animation, "LoadLibraryExW(shell32.dll)") ||
        !openAnimation(animation, handle(), shell_.get(), fileCopyAnimation))
        return;
    if (animation.active())
        play(animation.startFrame(), animation.stopFrame(), animation.repetitions());
}

void AnimatePeer::play(int from, int to, int repetitions) {
    SendMessageW(handle(), ACM_PLAY, static_cast<WPARAM>(repetitions), MAKELPARAM(from, to));
}

void AnimatePeer::stop() {
    SendMessageW(handle(), ACM_STOP, 0, 0);
}

} // namespace velmora::ui::win32
