#pragma once
// The running program's real access tokens, through the Windows token API.

#include "platform/security_token.h"

namespace velmora::platform {

class Win32SecurityTokens final : public SecurityTokens {
public:
    OpenedToken openThreadToken(bool openAsSelf) override;
    OpenedToken openProcessToken() override;
};

} // namespace velmora::platform
