#pragma once
// Security tokens held in memory: each test decides which opens succeed, what the group list holds and
// whether reading it fails, and afterwards sees what was asked and whether every token was released.

#include "platform/security_token.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::platform {

inline constexpr std::uint32_t errorInsufficientBuffer = 122;

// Bytes the system needs to hand out `groups` as a group list, laid out as on x64: the group count
// padded to 8 bytes, one 16-byte entry (identifier pointer and attributes) per group, then the
// identifiers themselves, each 8 bytes plus 4 per sub-authority.
std::size_t groupListBytes(const std::vector<TokenGroup>& groups);

struct FakeTokenSetup {
    std::uint32_t threadOpenError = errorNoToken; // 0: the thread's token opens; by default the thread
                                                  // has none, as when it impersonates no one
    std::uint32_t processOpenError = 0;           // 0: the process's token opens
    std::vector<TokenGroup> groups;               // the group list of whichever token opens
    std::uint32_t readError = 0; // 0: reading succeeds when the buffer holds groupListBytes(groups)
};

enum class TokenSource { thread, process };

struct TokenOpenCall {
    TokenSource source = TokenSource::thread;
    bool openAsSelf = false; // as asked for a thread token; always false for the process token

    friend bool operator==(const TokenOpenCall&, const TokenOpenCall&) = default;
};

class FakeSecurityTokens final : public SecurityTokens {
public:
    explicit FakeSecurityTokens(FakeTokenSetup setup = {});
    FakeSecurityTokens(const FakeSecurityTokens&) = delete;
    FakeSecurityTokens& operator=(const FakeSecurityTokens&) = delete;
    // Tokens it handed out refer to it: it must outlive them.
    ~FakeSecurityTokens() override = default;

    FakeTokenSetup& setup() { return setup_; }

    OpenedToken openThreadToken(bool openAsSelf) override;
    OpenedToken openProcessToken() override;

    // Every open, in call order, failed ones included.
    const std::vector<TokenOpenCall>& openCalls() const { return openCalls_; }
    // The buffer size of every group-list read, in call order.
    const std::vector<std::size_t>& readBufferSizes() const { return readBufferSizes_; }
    // Tokens handed out and not yet destroyed.
    int openTokenCount() const { return openTokenCount_; }

private:
    class FakeToken;

    OpenedToken open(TokenOpenCall call, std::uint32_t error);

    FakeTokenSetup setup_;
    std::vector<TokenOpenCall> openCalls_;
    std::vector<std::size_t> readBufferSizes_;
    int openTokenCount_ = 0;
};

} // namespace velmora::platform
