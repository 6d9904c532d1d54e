#include "platform/fake/fake_security_tokens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::platform {
namespace {

TokenGroup groupWithSubAuthorities(std::size_t count) {
    return {.sid = {.authority = {0, 0, 0, 0, 0, 5}, .subAuthorities = std::vector<std::uint32_t>(count, 32)},
            .attributes = 0};
}

std::vector<TokenGroup> groupsWithSubAuthorities(const std::vector<std::size_t>& counts) {
    std::vector<TokenGroup> groups;
    for (std::size_t count : counts) {
        groups.push_back(groupWithSubAuthorities(count));
    }
    return groups;
}

TEST(GroupListBytes, FollowsTheX64Layout) {
    struct Case {
        std::string name;
        std::vector<std::size_t> subAuthorityCounts;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"no groups: the padded count alone", {}, 8},
        {"an identifier without sub-authorities", {0}, 8 + 16 + 8},
        {"Administrators, two sub-authorities", {2}, 8 + 16 + 16},
        {"identifiers of different lengths add up", {1, 2, 5}, 8 + 3 * 16 + 12 + 16 + 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupListBytes(groupsWithSubAuthorities(c.subAuthorityCounts)), c.bytes) << c.name;
    }
}

TEST(FakeSecurityTokens, OpensAsSetUpAndRecordsEveryCall) {
    struct Case {
        std::string name;
        std::uint32_t threadOpenError;
        std::uint32_t processOpenError;
    };
    const Case cases[] = {
        {"both open", 0, 0},
        {"no thread token, as by default", errorNoToken, 0},
        {"thread token denied, process token missing too", 5, 1312},
    };
    for (const Case& c : cases) {
        FakeSecurityTokens tokens({.threadOpenError = c.threadOpenError,
                                   .processOpenError = c.processOpenError,
                                   .groups = {},
                                   .readError = 0});
        const OpenedToken thread = tokens.openThreadToken(true);
        const OpenedToken threadNotAsSelf = tokens.openThreadToken(false);
        const OpenedToken process = tokens.openProcessToken();

        EXPECT_EQ(thread.token != nullptr, c.threadOpenError == 0) << c.name;
        EXPECT_EQ(thread.lastError, c.threadOpenError) << c.name;
        EXPECT_EQ(threadNotAsSelf.lastError, c.threadOpenError) << c.name;
        EXPECT_EQ(process.token != nullptr, c.processOpenError == 0) << c.name;
        EXPECT_EQ(process.lastError, c.processOpenError) << c.name;
        EXPECT_THAT(tokens.openCalls(), testing::ElementsAre(TokenOpenCall{TokenSource::thread, true},
                                                             TokenOpenCall{TokenSource::thread, false},
                                                             TokenOpenCall{TokenSource::process, false}))
            << c.name;
    }
}

TEST(FakeSecurityTokens, CountsTokensUntilTheyAreDestroyed) {
    FakeSecurityTokens tokens({.threadOpenError = 0, .processOpenError = 0, .groups = {}, .readError = 0});
    OpenedToken thread = tokens.openThreadToken(true);
    {
        const OpenedToken process = tokens.openProcessToken();
        EXPECT_EQ(tokens.openTokenCount(), 2);
    }
    EXPECT_EQ(tokens.openTokenCount(), 1);
    thread.token.reset();
    EXPECT_EQ(tokens.openTokenCount(), 0);

    tokens.setup().processOpenError = 5;
    const OpenedToken failed = tokens.openProcessToken();
    EXPECT_EQ(tokens.openTokenCount(), 0) << "a failed open hands out no token";
}

class FakeTokenRead : public testing::Test {
protected:
    // More than 1024 bytes, as on a domain member with many groups.
    FakeSecurityTokens tokens{{.threadOpenError = errorNoToken,
                               .processOpenError = 0,
                               .groups = groupsWithSubAuthorities(std::vector<std::size_t>(30, 5)),
                               .readError = 0}};
    const std::size_t neededBytes = groupListBytes(tokens.setup().groups);
};

TEST_F(FakeTokenRead, NeedsTheWholeListInTheBuffer) {
    struct Case {
        std::string name;
        std::size_t bufferBytes;
        std::uint32_t readError;
        bool ok;
        std::uint32_t lastError;
    };
    const Case cases[] = {
        {"exactly the needed size", neededBytes, 0, true, 0},
        {"larger than needed", neededBytes + 1000, 0, true, 0},
        {"one byte short", neededBytes - 1, 0, false, errorInsufficientBuffer},
        {"the 1024 bytes of the rights check", 1024, 0, false, errorInsufficientBuffer},
        {"no buffer", 0, 0, false, errorInsufficientBuffer},
        {"a read failure wins over any size", neededBytes + 1000, 1, false, 1},
    };
    OpenedToken process = tokens.openProcessToken();
    ASSERT_NE(process.token, nullptr);
    std::vector<std::size_t> sizesAsked;
    for (const Case& c : cases) {
        tokens.setup().readError = c.readError;
        const Token::Groups read = process.token->readGroups(c.bufferBytes);
        sizesAsked.push_back(c.bufferBytes);

        EXPECT_EQ(read.ok, c.ok) << c.name;
        EXPECT_EQ(read.lastError, c.lastError) << c.name;
        EXPECT_EQ(read.groups.size(), c.ok ? tokens.setup().groups.size() : 0) << c.name;
    }
    EXPECT_EQ(tokens.readBufferSizes(), sizesAsked);
}

TEST_F(FakeTokenRead, HandsOutTheGroupsWithTheirAttributes) {
    const std::uint32_t useForDenyOnly = 0x10;
    tokens.setup().groups = {
        {.sid = {.authority = {0, 0, 0, 0, 0, 1}, .subAuthorities = {0}}, .attributes = 7},
        {.sid = {.authority = {0, 0, 0, 0, 0, 5}, .subAuthorities = {32, 544}}, .attributes = useForDenyOnly},
    };
    OpenedToken process = tokens.openProcessToken();
    ASSERT_NE(process.token, nullptr);
    const Token::Groups read = process.token->readGroups(1024);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.groups.size(), 2U);
    EXPECT_EQ(read.groups[1].sid, tokens.setup().groups[1].sid);
    EXPECT_EQ(read.groups[1].attributes, useForDenyOnly);
}

} // namespace
} // namespace velmora::platform
