#pragma once
// The system's report list over the model's table: columns with their titles and widths, one line per
// row. The player can drag the column widths and select a line; the cells stay the model's.

#include "ui/list_view.h"
#include "ui/win32/child_window_peer.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

// An image list is the report list's only way to take a row height: it makes each line as tall as its
// images, which are never drawn.
using ImageListHandle = platform::UniqueHandle<HIMAGELIST, ImageList_Destroy>;

class ListViewPeer final : public ChildWindowPeer, public ListViewPort {
public:
    ListViewPeer(ListView& table, GdiCache& gdi);

    void propertyChanged(Property what) override;
    void cellChanged(int row, int column) override;

protected:
    Color defaultBackground() const override { return colors::windowBackground; }
    std::wstring nativeText() const override { return {}; }
    void showState() override;

private:
    // The system refused a line: the table shows one line that says so instead of a part of its lines.
    void showNotFilled();
    void showRowHeight();
    void useImageHeight(int pixels);

    ListView& table_;
    // The note of a refused line stands in the table until the next rebuild.
    bool filled_ = true;
    ImageListHandle images_;
};

} // namespace velmora::ui::win32
