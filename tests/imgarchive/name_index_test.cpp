// The name index finds records by the key the game knows them by (the stem and the first three characters
// of the extension, without letter case), keeps the first record of a key, and keeps every name findable
// while its table grows.

#include "imgarchive/name_index.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::imgarchive {
namespace {

TEST(NameIndex, FindsWithoutLetterCaseAndKeepsTheFirstRecordOfAName) {
    NameIndex index;
    EXPECT_EQ(index.find("androm.dff"), std::nullopt) << "an empty index";
    EXPECT_EQ(index.add("Androm.DFF", 3), std::nullopt);
    EXPECT_EQ(index.add("androm.txd", 4), std::nullopt);
    // The game reads the first three characters of the extension, and the stem is what comes before the
    // first dot: "androm.dff2", "androm.dff.bak" and "ANDROM.TXD " (a trailing space) are names it already
    // has.
    const struct {
        const char* name;
        std::optional<std::size_t> record;
    } cases[] = {
        {"androm.dff", 3},  {"ANDROM.DFF", 3},
        {"androm.txd", 4},  {"androm.df", std::nullopt},
        {"androm.dff2", 3}, {"androm.dff.bak", 3},
        {"ANDROM.TXD ", 4}, {"androm", std::nullopt},
        {"", std::nullopt}, {"xandrom.dff", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index.find(c.name), c.record) << c.name;
    }
    EXPECT_EQ(index.add("ANDROM.dff", 9), 3u) << "a second record of the name points to the first";
    EXPECT_EQ(index.add("androm.dffx", 10), 3u) << "so does a name the game takes for it";
    EXPECT_EQ(index.find("androm.dff"), 3u);
    EXPECT_EQ(index.size(), 2u);
}

// prefix + number + extension, built by appending (GCC 12 warns falsely about `"m" + std::to_string(i)`).
std::string numbered(const char* prefix, std::size_t number, const char* extension) {
    std::string name = prefix;
    name += std::to_string(number);
    name += extension;
    return name;
}

TEST(NameIndex, EveryNameStaysFindableWhileTheTableGrows) {
    NameIndex index;
    constexpr std::size_t count = 20000;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(index.add(numbered("m", i, ".dff"), i), std::nullopt) << i;
    }
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(index.find(numbered("M", i, ".DFF")), i) << i;
    }
    EXPECT_EQ(index.find("m20000.dff"), std::nullopt);

    NameIndex reserved;
    reserved.reserve(3);
    for (std::size_t i = 0; i < 100; ++i) {
        ASSERT_EQ(reserved.add(numbered("n", i, ".txd"), i), std::nullopt) << "more than reserved";
    }
    EXPECT_EQ(reserved.find("n99.txd"), 99u);
}

} // namespace
} // namespace velmora::imgarchive
