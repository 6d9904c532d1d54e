#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <string>
#include <vector>

namespace velmora::ui {

struct ListColumn {
    std::string title;
    int width = 0;
};

// The native side of a list view: besides the state it shows, it is told which single cell changed, so a
// table that is filled cell by cell is not rebuilt for each one.
class ListViewPort : public ControlPeer {
public:
    virtual void cellChanged(int row, int column) = 0;
};

// A table of text cells in rows under column titles, as the system's report list shows it. The cells
// are the program's to write; the player may drag the column widths but not type into the cells.
class ListView : public Control {
public:
    ListView(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    const std::vector<ListColumn>& columns() const { return columns_; }
    // New columns empty every row: what a cell means depends on its column.
    void setColumns(std::vector<ListColumn> columns);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // A row with one cell per column; cells beyond the columns are dropped, missing ones are empty.
    void addRow(std::vector<std::string> cells);
    // Throws std::out_of_range for a cell outside the table.
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, std::string text);

    // The height of each row in pixels, the title row excluded.
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int pixels);

    bool focusable() const override { return true; }

protected:
    void createPeer(PeerFactory& factory) override { port_ = attachPeer(factory.makePeer(*this)); }

private:
    void requireCell(int row, int column) const;

    std::vector<ListColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
    int rowHeight_ = 18;
    ListViewPort* port_ = nullptr;
};

} // namespace velmora::ui
