#include "platform/win32/win32_security_tokens.h"

#include "platform/win32/token_handle.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace velmora::platform {

namespace {

SecurityId toSecurityId(PSID sid) {
    SecurityId id;
    const SID_IDENTIFIER_AUTHORITY* authority = GetSidIdentifierAuthority(sid);
    std::copy(std::begin(authority->Value), std::end(authority->Value), id.authority.begin());
    const UCHAR count = *GetSidSubAuthorityCount(sid);
    for (DWORD index = 0; index < count; ++index) {
        id.subAuthorities.push_back(*GetSidSubAuthority(sid, index));
    }
    return id;
}

class Win32Token final : public Token {
public:
    explicit Win32Token(TokenHandle handle)
        : handle_(std::move(handle)) {}

    Groups readGroups(std::size_t bufferBytes) override {
        if (bufferBytes > MAXDWORD) {
            return {.ok = false, .lastError = ERROR_INVALID_PARAMETER, .groups = {}};
        }
        // operator new[] aligns for any fundamental type, which covers the list's pointers.
        const auto buffer = std::make_unique_for_overwrite<std::byte[]>(bufferBytes);
        DWORD neededBytes = 0;
        if (!GetTokenInformation(handle_.get(), TokenGroups, buffer.get(), static_cast<DWORD>(bufferBytes),
                                 &neededBytes)) {
            return {.ok = false, .lastError = GetLastError(), .groups = {}};
        }
        const auto* list = reinterpret_cast<const TOKEN_GROUPS*>(buffer.get());
        const SID_AND_ATTRIBUTES* entries = list->Groups;
        Groups result{.ok = true, .lastError = 0, .groups = {}};
        for (DWORD index = 0; index < list->GroupCount; ++index) {
            result.groups.push_back(
                {.sid = toSecurityId(entries[index].Sid), .attributes = entries[index].Attributes});
        }
        return result;
    }

private:
    TokenHandle handle_;
};

OpenedToken opened(BOOL succeeded, TokenHandle handle) {
    if (!succeeded) {
        return {.token = nullptr, .lastError = GetLastError()};
    }
    return {.token = std::make_unique<Win32Token>(std::move(handle)), .lastError = 0};
}

} // namespace

OpenedToken Win32SecurityTokens::openThreadToken(bool openAsSelf) {
    TokenHandle handle;
    const BOOL succeeded =
        OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, openAsSelf ? TRUE : FALSE, handle.put());
    return opened(succeeded, std::move(handle));
}

OpenedToken Win32SecurityTokens::openProcessToken() {
    TokenHandle handle;
    const BOOL succeeded = OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, handle.put());
    return opened(succeeded, std::move(handle));
}

} // namespace velmora::platform
