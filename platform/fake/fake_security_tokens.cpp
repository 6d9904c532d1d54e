/*
 * Plays the opening and reading of security tokens from one setup. Both open methods go through
 * open(), which records the call and then fails with the configured error or hands out a token.
 * Tokens keep no group list of their own: they read the owner's setup at each call, so a change
 * made through setup() also reaches tokens already open.
 */
#include "platform/fake/fake_security_tokens.h"

#include <utility>

namespace velmora::platform {

namespace {

// The x64 layout of TOKEN_GROUPS and SID; the Windows tests hold these against the real structures.
constexpr std::size_t groupCountBytes = 8;  // a 4-byte count, padded to the entries' 8-byte alignment
constexpr std::size_t groupEntryBytes = 16; // identifier pointer and 4-byte attributes, padded
constexpr std::size_t sidFixedBytes = 8;    // revision, sub-authority count, 6-byte authority
constexpr std::size_t subAuthorityBytes = 4;

} // namespace

std::size_t groupListBytes(const std::vector<TokenGroup>& groups) {
    // One group with two sub-authorities needs 8 + 16 + 8 + 2 * 4 = 40 bytes; an empty list still
    // needs 8.
    std::size_t bytes = groupCountBytes + groups.size() * groupEntryBytes;
    for (const TokenGroup& group : groups) {
        bytes += sidFixedBytes + group.sid.subAuthorities.size() * subAuthorityBytes;
    }
    return bytes;
}

class FakeSecurityTokens::FakeToken final : public Token {
public:
    explicit FakeToken(FakeSecurityTokens& owner)
        : owner_(owner) {
        ++owner_.openTokenCount_;
    }
    ~FakeToken() override { --owner_.openTokenCount_; }

    Groups readGroups(std::size_t bufferBytes) override {
        // Recorded before any check, so failed reads count too.
        owner_.readBufferSizes_.push_back(bufferBytes);
        const FakeTokenSetup& setup = owner_.setup_;
        // A configured error wins over the size check, so it comes back even when the buffer is
        // large enough.
        if (setup.readError != 0) {
            return {.ok = false, .lastError = setup.readError, .groups = {}};
        }
        // A buffer of exactly the needed size passes; one byte less gives errorInsufficientBuffer
        // and no groups.
        if (bufferBytes < groupListBytes(setup.groups)) {
            return {.ok = false, .lastError = errorInsufficientBuffer, .groups = {}};
        }
        return {.ok = true, .lastError = 0, .groups = setup.groups};
    }

private:
    FakeSecurityTokens& owner_;
};

FakeSecurityTokens::FakeSecurityTokens(FakeTokenSetup setup)
    : setup_(std::move(setup)) {}

OpenedToken FakeSecurityTokens::openThreadToken(bool openAsSelf) {
    return open({.source = TokenSource::thread, .openAsSelf = openAsSelf}, setup_.threadOpenError);
}

OpenedToken FakeSecurityTokens::openProcessToken() {
    return open({.source = TokenSource::process, .openAsSelf = false}, setup_.processOpenError);
}

OpenedToken FakeSecurityTokens::open(TokenOpenCall call, std::uint32_t error) {
    // Logged before the error is looked at, so that refused opens appear in the list as well.
    openCalls_.push_back(call);
    if (error != 0) {
        return {.token = nullptr, .lastError = error};
    }
    return {.token = std::make_unique<FakeToken>(*this), .lastError = 0};
}

} // namespace velmora::platform
