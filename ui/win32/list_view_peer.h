#pragma once
// The system's report list over the model's table: columns with their titles and widths, one line per
// row. The player can drag the column widths and select a line; the cells stay the model's.
// A column whose cells are wider than designed is widened to show them whole; where the table's box has
// no room for that, the box grows sideways about its middle, as far as its window allows.

#include "ui/list_view.h"
#include "ui/win32/child_window_peer.h"

#include <commctrl.h>

#include <vector>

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
    void fitColumns();
    // The box the columns need, in the design's pixels: the designed one, or wider about its middle
    // within the holder.
    Rect boxFor(int columnsWidth) const;
    void logWidths(const std::vector<int>& widths);

    ListView& table_;
    // The note of a refused line stands in the table until the next rebuild.
    bool filled_ = true;
    ImageListHandle images_;
    // The box as designed, which the table returns to when its cells fit again, and the one it was given
    // here last.
    Rect designed_;
    Rect grown_;
    std::vector<int> shownWidths_;
};

} // namespace velmora::ui::win32
