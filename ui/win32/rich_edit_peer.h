#pragma once
// The system's rich-text box (Rich Edit 4.1) showing a memo's lines. Its library is loaded by the factory
// before the first box is made.

#include "ui/rich_edit.h"
#include "ui/win32/memo_peer.h"

namespace velmora::ui::win32 {

class RichEditPeer final : public MemoPeer {
public:
    RichEditPeer(RichEdit& box, GdiCache& gdi);

protected:
    void showState() override;
};

} // namespace velmora::ui::win32
