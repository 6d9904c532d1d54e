#pragma once

#include "ui/memo.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class MemoPeer final : public ChildWindowPeer {
public:
    MemoPeer(Memo& memo, GdiCache& gdi);
    void propertyChanged(Property what) override;

protected:
    void command(WORD code) override;
    std::wstring nativeText() const override;
    Color defaultBackground() const override { return colors::windowBackground; }

private:
    void showState() override;

    Memo& memo_;
};

} // namespace velmora::ui::win32
