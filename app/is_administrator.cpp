/*
 * Looks for the Administrators group in the thread's token, or in the process's token if the
 * thread has none. A token that cannot be opened or read gives false, and so does an empty group
 * list.
 */
#include "app/is_administrator.h"

#include "platform/security_token.h"

#include <algorithm>

namespace velmora::app {

namespace {

constexpr std::size_t groupBufferBytes = 1024;

platform::SecurityId builtinAdministrators() {
    constexpr std::uint32_t builtinDomainRid = 32;
    constexpr std::uint32_t aliasRidAdmins = 544;
    return {{0, 0, 0, 0, 0, 5}, {builtinDomainRid, aliasRidAdmins}};
}

} // namespace

bool IsAdministrator(platform::SecurityTokens& tokens) {
    platform::OpenedToken opened = tokens.openThreadToken(true);
    if (!opened.token) {
        // Only the error for a missing thread token leads on to the process token; any other
        // failure ends the check with false.
        if (opened.lastError != platform::errorNoToken)
            return false;
        opened = tokens.openProcessToken();
        if (!opened.token)
            return false;
    }
    const platform::Token::Groups read = opened.token->readGroups(groupBufferBytes);
    if (!read.ok)
        return false;
    const platform::SecurityId admins = builtinAdministrators();
    return std::any_of(read.groups.begin(), read.groups.end(),
                       [&](const platform::TokenGroup& g) { return g.sid == admins; });
}

} // namespace velmora::app
