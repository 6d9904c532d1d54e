#pragma once
// Buttons and check boxes: the native control reports the press, the model decides what it does.

#include "ui/win32/caption_fit.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

template <class Model> class ClickablePeer : public ChildWindowPeer {
public:
    // `besideCaption`: what the kind draws beside its caption, in the design's pixels.
    ClickablePeer(Model& model, GdiCache& gdi, DWORD kindStyle, int besideCaption)
        : ChildWindowPeer(model, gdi, {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | BS_NOTIFY) | kindStyle})
        , model_(model)
        , besideCaption_(besideCaption) {
        showFont(FALSE);
    }

protected:
    void command(WORD code) override {
        if (code == BN_CLICKED)
            model_.click();
        else
            ChildWindowPeer::command(code);
    }

    Model& model() const { return model_; }

    HFONT captionFont() override {
        const DpiScale scale = this->scale();
        const SIZE room{scale.toNative(model_.width()) - scale.toNative(besideCaption_),
                        scale.toNative(model_.height())};
        const CaptionFont fitted = fittedCaptionFont(
            gdi(), model_, scale, room, model_.wordWrap() ? static_cast<UINT>(DT_WORDBREAK) : DT_SINGLELINE);
        fitLog_.note(model_, fitted);
        return fitted.font;
    }

    // A button reads its multi-line style when it paints, so the style can change in place.
    void applyWordWrap() {
        LONG_PTR style = GetWindowLongPtrW(handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(BS_MULTILINE);
        if (model_.wordWrap())
            style |= BS_MULTILINE;
        // Should the style not change, the caption keeps its old wrapping: still readable, so only logged.
        setWindowLong(model_, handle(), GWL_STYLE, style);
        InvalidateRect(handle(), nullptr, TRUE);
    }

private:
    Model& model_;
    int besideCaption_;
    CaptionFitLog fitLog_;
};

} // namespace velmora::ui::win32
