/*
 * Checks both directions between a memo's lines and its single text: joining ends each line with
 * CR LF, the last one too, and splitting takes CR LF or a bare LF.
 */
#include "tests/support/model_fixture.h"
#include "ui/memo.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

TEST(MemoTest, TextIsTheLinesEachEndedByCrLf) {
    testing::ModelFixture f;
    Window w{f.app, "W"};
    Memo m{w, "Memo"};
    m.setLines({"-open \"C:\\Spiele\\models\\gta3.img\"", "", "-save "});
    EXPECT_EQ(m.text(), "-open \"C:\\Spiele\\models\\gta3.img\"\r\n\r\n-save \r\n");
    m.addLine("-close");
    EXPECT_EQ(m.lines().size(), 4u);
    EXPECT_EQ(m.text().substr(m.text().size() - 8), "-close\r\n");
}

TEST(MemoTest, SettingTheTextSplitsItIntoLines) {
    testing::ModelFixture f;
    Window w{f.app, "W"};
    Memo m{w, "Memo"};
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A line end closes a line and opens no further one: "a\r\nb\r\n" gives two lines, "\r\n" one
    // empty line and "" none.
    for (const Case& c : {Case{"a\r\nb\r\n", {"a", "b"}}, Case{"a\nb", {"a", "b"}},
                          Case{"a\r\n\r\nb", {"a", "", "b"}}, Case{"", {}}, Case{"\r\n", {""}}}) {
        SCOPED_TRACE(c.text);
        m.setText(c.text);
        EXPECT_EQ(m.lines(), c.lines);
    }
}

} // namespace
} // namespace velmora::ui
