#include "ui/list_view.h"

#include <stdexcept>
#include <string>

namespace velmora::ui {

void ListView::setColumns(std::vector<ListColumn> columns) {
    columns_ = std::move(columns);
    for (std::vector<std::string>& row : rows_)
        row.assign(columns_.size(), std::string());
    notify(Property::Items);
}

void ListView::addRow(std::vector<std::string> cells) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
    notify(Property::Items);
}

void ListView::requireCell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(columns_.size()))
        throw std::out_of_range("Die Tabelle " + name() + " hat keine Zelle " + std::to_string(row) + "/" +
                                std::to_string(column) + ".");
}

const std::string& ListView::cell(int row, int column) const {
    requireCell(row, column);
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ListView::setCell(int row, int column, std::string text) {
    requireCell(row, column);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
    if (port_)
        port_->cellChanged(row, column);
}

void ListView::setRowHeight(int pixels) {
    rowHeight_ = pixels;
    notify(Property::Style);
}

} // namespace velmora::ui
