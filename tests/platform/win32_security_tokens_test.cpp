#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/token_handle.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_security_tokens.h"

#include <windows.h>

#include <sddl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

// The standard text form of an identifier, as ConvertSidToStringSidW writes it.
std::string toText(const SecurityId& id) {
    unsigned long long authority = 0;
    for (std::uint8_t byte : id.authority) {
        authority = authority << 8 | byte;
    }
    std::string text = "S-1-";
    if (authority >> 32 == 0) {
        text += std::to_string(authority);
    } else {
        char hex[20];
        std::snprintf(hex, sizeof hex, "0x%012llX", authority);
        text += hex;
    }
    for (std::uint32_t subAuthority : id.subAuthorities) {
        text += '-';
        text += std::to_string(subAuthority);
    }
    return text;
}

std::string systemText(PSID sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) {
        return "ConvertSidToStringSidW failed with " + std::to_string(GetLastError());
    }
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, &LocalFree);
    return toUtf8(text);
}

struct RawGroup {
    std::string sid;
    std::uint32_t attributes;
};

// The process token's group list read straight through the API, to hold the implementation against.
class ProcessTokenGroups : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, handle.put())) << GetLastError();
        ASSERT_FALSE(GetTokenInformation(handle.get(), TokenGroups, nullptr, 0, &neededBytes));
        ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
        buffer.resize(neededBytes / sizeof(std::uint64_t) + 1);
        DWORD readBytes = 0;
        ASSERT_TRUE(GetTokenInformation(handle.get(), TokenGroups, buffer.data(), neededBytes, &readBytes))
            << GetLastError();
        const auto* list = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
        const SID_AND_ATTRIBUTES* entries = list->Groups;
        for (DWORD index = 0; index < list->GroupCount; ++index) {
            raw.push_back({systemText(entries[index].Sid), entries[index].Attributes});
        }
    }

    Token::Groups readThroughImplementation(std::size_t bufferBytes) {
        OpenedToken process = tokens.openProcessToken();
        EXPECT_NE(process.token, nullptr) << process.lastError;
        if (process.token == nullptr) {
            return {};
        }
        return process.token->readGroups(bufferBytes);
    }

    Win32SecurityTokens tokens;
    TokenHandle handle;
    DWORD neededBytes = 0;
    std::vector<std::uint64_t> buffer; // 8-byte aligned, as the list's pointers need
    std::vector<RawGroup> raw;
};

TEST_F(ProcessTokenGroups, ReadsEveryGroupWithItsAttributes) {
    const Token::Groups read = readThroughImplementation(64 * 1024);
    ASSERT_TRUE(read.ok) << read.lastError;
    ASSERT_EQ(read.groups.size(), raw.size());
    ASSERT_FALSE(raw.empty());
    for (std::size_t index = 0; index < raw.size(); ++index) {
        EXPECT_EQ(toText(read.groups[index].sid), raw[index].sid) << "group " << index;
        EXPECT_EQ(read.groups[index].attributes, raw[index].attributes) << "group " << index;
    }
    const SecurityId everyone{.authority = {0, 0, 0, 0, 0, 1}, .subAuthorities = {0}};
    EXPECT_TRUE(std::any_of(read.groups.begin(), read.groups.end(), [&](const TokenGroup& group) {
        return group.sid == everyone;
    })) << "every token holds S-1-1-0";
}

TEST_F(ProcessTokenGroups, NeedsExactlyWhatTheFakeComputes) {
    const Token::Groups read = readThroughImplementation(neededBytes);
    ASSERT_TRUE(read.ok) << read.lastError;
    EXPECT_EQ(groupListBytes(read.groups), neededBytes);

    struct Case {
        std::string name;
        std::size_t bufferBytes;
    };
    const Case tooSmall[] = {{"one byte short", neededBytes - 1}, {"a tiny buffer", 8}, {"no buffer", 0}};
    for (const Case& c : tooSmall) {
        const Token::Groups failed = readThroughImplementation(c.bufferBytes);
        EXPECT_FALSE(failed.ok) << c.name;
        EXPECT_EQ(failed.lastError, static_cast<std::uint32_t>(ERROR_INSUFFICIENT_BUFFER)) << c.name;
        EXPECT_TRUE(failed.groups.empty()) << c.name;
    }
}

TEST(GroupListLayout, MatchesTheSystemStructures) {
    EXPECT_EQ(groupListBytes({}), offsetof(TOKEN_GROUPS, Groups));
    for (UCHAR count : {1, 2, 8}) {
        const TokenGroup group{.sid = {.authority = {}, .subAuthorities = std::vector<std::uint32_t>(count)},
                               .attributes = 0};
        EXPECT_EQ(groupListBytes({group}),
                  offsetof(TOKEN_GROUPS, Groups) + sizeof(SID_AND_ATTRIBUTES) + GetSidLengthRequired(count))
            << static_cast<int>(count) << " sub-authorities";
    }
}

TEST(ThreadToken, IsMissingWithoutImpersonation) {
    Win32SecurityTokens tokens;
    for (bool openAsSelf : {true, false}) {
        const OpenedToken thread = tokens.openThreadToken(openAsSelf);
        EXPECT_EQ(thread.token, nullptr) << "openAsSelf " << openAsSelf;
        EXPECT_EQ(thread.lastError, errorNoToken) << "openAsSelf " << openAsSelf;
    }
}

// Makes the calling thread impersonate its own process for as long as it lives.
class SelfImpersonation {
public:
    SelfImpersonation()
        : active_(ImpersonateSelf(SecurityImpersonation) != FALSE) {}
    SelfImpersonation(const SelfImpersonation&) = delete;
    SelfImpersonation& operator=(const SelfImpersonation&) = delete;
    ~SelfImpersonation() {
        if (active_) {
            RevertToSelf();
        }
    }
    bool active() const { return active_; }

private:
    bool active_;
};

TEST(ThreadToken, OpensWhileImpersonatingAndHoldsTheProcessGroups) {
    Win32SecurityTokens tokens;
    OpenedToken process = tokens.openProcessToken();
    ASSERT_NE(process.token, nullptr) << process.lastError;
    const Token::Groups processGroups = process.token->readGroups(64 * 1024);
    ASSERT_TRUE(processGroups.ok) << processGroups.lastError;

    const SelfImpersonation impersonation;
    ASSERT_TRUE(impersonation.active()) << GetLastError();
    const OpenedToken thread = tokens.openThreadToken(true);
    ASSERT_NE(thread.token, nullptr) << thread.lastError;
    const Token::Groups threadGroups = thread.token->readGroups(64 * 1024);
    ASSERT_TRUE(threadGroups.ok) << threadGroups.lastError;
    ASSERT_EQ(threadGroups.groups.size(), processGroups.groups.size());
    for (std::size_t index = 0; index < threadGroups.groups.size(); ++index) {
        EXPECT_EQ(threadGroups.groups[index].sid, processGroups.groups[index].sid) << "group " << index;
    }
}

} // namespace
} // namespace velmora::platform
