#pragma once
// Access to the security token of the running program: the calls the rights check needs, no more.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::platform {

// A security identifier held by value: authority and sub-authorities, compared as a whole.
struct SecurityId {
    std::array<std::uint8_t, 6> authority{};
    std::vector<std::uint32_t> subAuthorities;

    friend bool operator==(const SecurityId&, const SecurityId&) = default;
};

// One entry of a token's group list; the attributes are kept so callers can see deny-only entries.
struct TokenGroup {
    SecurityId sid;
    std::uint32_t attributes = 0;
};

// An open token. Closing it is the destructor's job; the object cannot be copied.
class Token {
public:
    Token() = default;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    virtual ~Token() = default;

    // Reads the group list into a buffer of `bufferBytes` bytes, laid out as the system lays it out.
    // Fails (empty result, `ok` false) when the read fails, also when the list needs a bigger buffer.
    struct Groups {
        bool ok = false;
        std::uint32_t lastError = 0;
        std::vector<TokenGroup> groups;
    };
    virtual Groups readGroups(std::size_t bufferBytes) = 0;
};

struct OpenedToken {
    std::unique_ptr<Token> token; // null when the open failed
    std::uint32_t lastError = 0;  // the system's last error when it failed
};

class SecurityTokens {
public:
    virtual ~SecurityTokens() = default;
    // Opens the calling thread's token for query; `openAsSelf` checks access against the process.
    virtual OpenedToken openThreadToken(bool openAsSelf) = 0;
    // Opens the process's token for query.
    virtual OpenedToken openProcessToken() = 0;
};

inline constexpr std::uint32_t errorNoToken = 1008;

} // namespace velmora::platform
