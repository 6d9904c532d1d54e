// The reading rules on hand-made directories: what the game would read wrongly must be reported, what it
// reads correctly must not be.

#include "imgarchive/reading_rules.h"

#include <gtest/gtest.h>

namespace velmora::imgarchive {
namespace {

// Runs findBreaches over hand-made version 2 directories and compares the messages it returns, in
// order, with the fragments a table row expects. A row's records go straight into a DirectoryImage
// together with a file length, so no archive is written to disk. The rows come in near pairs that
// differ in one detail, such as the index of a dot or the length of an extension, and so pin down
// both sides of a rule. A row with no fragments states that its layout must pass without a
// message.
struct RulesCase {
    const char* what;
    // Name, start sector and size in sectors. {"a.dff", 1, 2} takes sectors 1 and 2, so the next
    // record of its chain has to start at 3. Sector 0 belongs to the directory.
    std::vector<Record> records;
    // Length of the whole file in sectors, directory included. A record may end exactly here: in
    // the stock layout the last one starts at 4, has size 5 and ends at 9.
    std::uint64_t dataSectors;
    std::vector<std::string> expectedFragments; // one per breach, in order; empty: no breach
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RulesCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadingRulesTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(ReadingRulesTest, ReportsExactlyTheBreaches) {
    const RulesCase& c = GetParam();
    const DirectoryImage image{ArchiveVersion::v2, c.records, c.dataSectors * sectorBytes};
    const std::vector<std::string> breaches = findBreaches(image);
    // Stops the test when the counts differ, since the loop below uses one index for both lists.
    // The message prints all breaches, so an unexpected one can be read at once.
    ASSERT_EQ(breaches.size(), c.expectedFragments.size()) << ::testing::PrintToString(breaches);
    for (std::size_t i = 0; i < breaches.size(); ++i) {
        EXPECT_NE(breaches[i].find(c.expectedFragments[i]), std::string::npos) << breaches[i];
    }
}

// In "gap in a chain" a.dff ends at 1 + 2 = 3 but b.txd starts at 4. A skipped record ends the
// chain, so the next may start anywhere; a duplicate is left out of it. Hence b.txd at 3 is a gap
// after A.DFF at 2, as the chain still expects 2, while c.col at 3 follows b.txd correctly and
// only overlaps the repeated a.dff. In "record beyond 4 GiB" the end, 2097151 + 2, equals the file
// length, so just the 4 GiB rule is broken.
INSTANTIATE_TEST_SUITE_P(
    HandMade, ReadingRulesTest,
    ::testing::Values(
        RulesCase{"stock layout", {{"a.dff", 1, 2}, {"b.txd", 3, 1}, {"c.col", 4, 5}}, 9, {}},
        RulesCase{"gap in a chain", {{"a.dff", 1, 2}, {"b.txd", 4, 1}}, 5, {"Lücke in der Kette: „b.txd“"}},
        RulesCase{"data in another order than the directory",
                  {{"a.dff", 3, 1}, {"b.txd", 1, 2}},
                  4,
                  {"Lücke in der Kette: „b.txd“"}},
        RulesCase{"a skipped record between separates the chains",
                  {{"a.dff", 1, 2}, {"__free__", 3, 4}, {"b.txd", 7, 1}},
                  8,
                  {}},
        RulesCase{"a record with its dot at index 21 is skipped",
                  {{"a.dff", 1, 1}, {"abcdefghijklmnopqrstu.x", 2, 1}, {"b.txd", 9, 1}},
                  10,
                  {}},
        RulesCase{"a record with its dot at index 20 is read, so the chain goes on",
                  {{"a.dff", 1, 1}, {"abcdefghijklmnopqrst.x", 2, 1}, {"b.txd", 9, 1}},
                  10,
                  {"Lücke in der Kette: „b.txd“"}},
        RulesCase{"duplicate name, letter case ignored, adjacent data",
                  {{"a.dff", 1, 1}, {"A.DFF", 2, 1}, {"b.txd", 3, 1}},
                  4,
                  {"Doppelter Name „A.DFF“", "Lücke in der Kette: „b.txd“"}},
        RulesCase{"the game links across a duplicate",
                  {{"a.dff", 1, 1}, {"b.txd", 2, 1}, {"a.dff", 3, 1}, {"c.col", 3, 1}},
                  4,
                  {"Doppelter Name „a.dff“", "Überlappung"}},
        RulesCase{"overlapping records in separate chains",
                  {{"a.dff", 1, 4}, {"__free__", 0, 0}, {"b.txd", 3, 2}},
                  5,
                  {"Überlappung: „b.txd“"}},
        RulesCase{
            "record inside the directory", {{"a.dff", 0, 1}, {"b.txd", 1, 1}}, 2, {"liegt im Verzeichnis"}},
        RulesCase{
            "record past the end of the file", {{"a.dff", 1, 1}, {"b.txd", 2, 3}}, 3, {"über das Dateiende"}},
        RulesCase{"record beyond 4 GiB",
                  {{"a.dff", 1, 1}, {"__free__", 0, 0}, {"b.txd", 2097151, 2}},
                  2097153,
                  {"jenseits von 4 GiB"}},
        RulesCase{
            "records of size 0 take no space", {{"a.dff", 1, 1}, {"__free__", 1, 0}, {"b.txd", 2, 1}}, 3, {}},
        RulesCase{"a record of size 0 at the end of the file is in bounds",
                  {{"a.dff", 1, 1}, {"pad", 2, 0}},
                  2,
                  {}},
        // Reproducer: `-check` said OK, and the next import grew the archive to 4 GB.
        RulesCase{"a record of size 0 past the end of the file",
                  {{"a.dff", 1, 1}, {"pad", 2000000, 0}},
                  8,
                  {"„pad“ (Sektor 2000000, Größe 0) liegt hinter dem Dateiende (Sektor 8)"}},
        RulesCase{"a record of size 0 past 4 GiB",
                  {{"a.dff", 1, 1}, {"pad", 3000000, 0}},
                  8,
                  {"„pad“ (Sektor 3000000, Größe 0) liegt hinter dem Dateiende", "jenseits von 4 GiB"}},
        // Reproducers: names the game takes for one passed as different.
        RulesCase{
            "a name with more after its extension is the same entry",
            {{"obj00001.txd", 1, 1}, {"obj00001.txd.bak", 2, 1}},
            3,
            {"Doppelter Name „obj00001.txd.bak“: Eintrag 2 wiederholt Eintrag 1 (das Spiel liest beide als "
             "„obj00001.txd“"}},
        RulesCase{"a trailing space is past the key, letter case ignored",
                  {{"OBJ00001.TXD", 1, 1}, {"obj00001.txd ", 2, 1}},
                  3,
                  {"Doppelter Name „obj00001.txd “"}},
        RulesCase{"a longer extension is read by its first three characters",
                  {{"a.dffx", 1, 1}, {"a.dff", 2, 1}},
                  3,
                  {"Doppelter Name „a.dff“"}},
        RulesCase{"a shorter extension is another entry", {{"a.df", 1, 1}, {"a.dff", 2, 1}}, 3, {}},
        RulesCase{"control bytes in names are shown escaped",
                  {{"a.dff", 1, 1}, {"\x1b[2J.dff", 3, 1}},
                  4,
                  {"Lücke in der Kette: „\\x1B[2J.dff“"}}));

} // namespace
} // namespace velmora::imgarchive
