#pragma once
// What every probe owes the registry: it only reads, holds one key at a time and closes what it opens.

#include "platform/fake/fake_registry.h"

#include <gtest/gtest.h>

namespace velmora::compat {

inline void expectReadOnlyOneAtATimeAndClosed(const platform::FakeRegistry& registry) {
    for (const auto& open : registry.opens()) {
        EXPECT_EQ(open.access, platform::RegistryAccess::read) << open.path;
    }
    EXPECT_EQ(registry.openKeyCount(), 0) << "a key was left open";
    EXPECT_LE(registry.mostKeysOpenAtOnce(), 1) << "a key was opened before the last one was closed";
}

} // namespace velmora::compat
