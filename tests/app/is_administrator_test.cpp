// The rights check against fake tokens: every way it can fail, and what it must count as administrator.

#include "app/is_administrator.h"
#include "platform/fake/fake_security_tokens.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

using platform::FakeTokenSetup;
using platform::SecurityId;
using platform::TokenGroup;
using platform::TokenSource;

const SecurityId administrators{{0, 0, 0, 0, 0, 5}, {32, 544}};
const SecurityId users{{0, 0, 0, 0, 0, 5}, {32, 545}};
const SecurityId everyone{{0, 0, 0, 0, 0, 1}, {0}};
constexpr std::uint32_t enabled = 0x4;
constexpr std::uint32_t denyOnly = 0x10;

// Forty-one groups: more than a 1024-byte buffer holds, with the administrators group last.
std::vector<TokenGroup> groupListOver1024Bytes() {
    std::vector<TokenGroup> groups;
    for (std::uint32_t i = 0; i < 40; ++i)
        groups.push_back({{{0, 0, 0, 0, 0, 5}, {21, 1000, 2000, 3000, i}}, enabled});
    groups.push_back({administrators, enabled});
    return groups;
}

struct Case {
    const char* name;
    FakeTokenSetup setup;
    bool expected;
    std::vector<TokenSource> opened; // which opens were tried, in order
};

std::vector<Case> cases() {
    const std::vector<TokenGroup> adminGroups{{everyone, enabled}, {administrators, enabled}};
    return {
        {"process token with administrators",
         {1008, 0, adminGroups, 0},
         true,
         {TokenSource::thread, TokenSource::process}},
        {"thread token of its own", {0, 0, adminGroups, 0}, true, {TokenSource::thread}},
        {"deny-only administrators entry counts",
         {1008, 0, {{users, enabled}, {administrators, denyOnly}}, 0},
         true,
         {TokenSource::thread, TokenSource::process}},
        {"no administrators group",
         {1008, 0, {{everyone, enabled}, {users, enabled}}, 0},
         false,
         {TokenSource::thread, TokenSource::process}},
        {"similar identifier is not administrators",
         {1008, 0, {{{{0, 0, 0, 0, 0, 5}, {32, 544, 1}}, enabled}}, 0},
         false,
         {TokenSource::thread, TokenSource::process}},
        {"thread open fails with another error", {5, 0, adminGroups, 0}, false, {TokenSource::thread}},
        {"process open fails", {1008, 5, adminGroups, 0}, false, {TokenSource::thread, TokenSource::process}},
        {"group read fails", {1008, 0, adminGroups, 87}, false, {TokenSource::thread, TokenSource::process}},
        {"group list needs more than 1024 bytes",
         {1008, 0, groupListOver1024Bytes(), 0},
         false,
         {TokenSource::thread, TokenSource::process}},
    };
}

TEST(IsAdministratorTest, AnswersAsTheTokenSays) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        platform::FakeSecurityTokens tokens{c.setup};
        EXPECT_EQ(IsAdministrator(tokens), c.expected);
        std::vector<TokenSource> opened;
        for (const auto& call : tokens.openCalls()) {
            opened.push_back(call.source);
            if (call.source == TokenSource::thread) {
                EXPECT_TRUE(call.openAsSelf);
            }
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(tokens.openTokenCount(), 0) << "a token was not released";
        for (std::size_t bytes : tokens.readBufferSizes())
            EXPECT_EQ(bytes, 1024u);
    }
}

TEST(IsAdministratorTest, TheLargeListReallyExceedsTheBuffer) {
    // Guards the case above: it must test the buffer limit, not an absent group.
    EXPECT_GT(platform::groupListBytes(groupListOver1024Bytes()), 1024u);
    EXPECT_LE(platform::groupListBytes({{everyone, enabled}, {administrators, enabled}}), 1024u);
}

} // namespace
} // namespace velmora::app
