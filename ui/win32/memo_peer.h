#pragma once

#include "ui/memo.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class MemoPeer : public ChildWindowPeer {
public:
    MemoPeer(Memo& memo, GdiCache& gdi);
    void propertyChanged(Property what) override;

protected:
    // A memo shown by another multi-line text control of the system (the rich-text box).
    MemoPeer(Memo& memo, GdiCache& gdi, const wchar_t* className);
    void command(WORD code) override;
    std::wstring nativeText() const override;
    Color defaultBackground() const override { return colors::windowBackground; }
    void showState() override;

private:
    Memo& memo_;
    // The model's own text does not come back as the player's edit.
    bool writing_ = false;
};

} // namespace velmora::ui::win32
