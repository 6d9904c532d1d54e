// The table model: each row has exactly one cell per column, and a cell outside the table is an error,
// not a write somewhere else.

#include "tests/support/model_fixture.h"
#include "ui/list_view.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora::ui {
namespace {

struct TableWindow : Window {
    explicit TableWindow(Application& app)
        : Window(app, "Tables") {
        // The columns are set before any row is added, because a row gets its cells by the columns
        // that exist at that time.
        Table.setColumns({{"Art", 150}, {"Wert", 156}});
    }
    ListView Table{*this, "Table"};
};

struct ListViewTest : testing::ModelFixture, ::testing::Test {
    TableWindow window{app};
};

TEST_F(ListViewTest, RowsHaveOneCellPerColumn) {
    // One value for two columns leaves cell (0, 1) empty; three values for two columns lose the
    // third, so (1, 2) lies outside the table.
    window.Table.addRow({"Sprache"});
    window.Table.addRow({"Farbtiefe", "True Color", "zu viel"});
    ASSERT_EQ(window.Table.rowCount(), 2);
    EXPECT_EQ(window.Table.cell(0, 1), "") << "a missing cell is empty";
    EXPECT_EQ(window.Table.cell(1, 1), "True Color");
    EXPECT_THROW(window.Table.cell(1, 2), std::out_of_range) << "a cell beyond the columns is dropped";

    // The rows themselves stay: row 1 can still be read and has three cells now, but its old text
    // is gone.
    window.Table.setColumns({{"A", 10}, {"B", 10}, {"C", 10}});
    EXPECT_EQ(window.Table.cell(1, 0), "") << "new columns empty every row";
    EXPECT_EQ(window.Table.cell(1, 2), "");
}

TEST_F(ListViewTest, CellsOutsideTheTableAreRefused) {
    window.Table.addRow({"Sprache", "Deutsch"});
    struct Case {
        int row;
        int column;
    };
    // The table has row 0 and columns 0 and 1. Each case breaks one bound and keeps the other
    // index valid, so each bound is tested alone.
    for (const Case c : {Case{-1, 0}, Case{1, 0}, Case{0, -1}, Case{0, 2}}) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        EXPECT_THROW(window.Table.setCell(c.row, c.column, "x"), std::out_of_range);
    }
    EXPECT_EQ(window.Table.cell(0, 0), "Sprache");
    EXPECT_EQ(window.Table.cell(0, 1), "Deutsch");
}

} // namespace
} // namespace velmora::ui
