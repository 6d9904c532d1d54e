#pragma once
// One test window with its native peers under the real message loop, created and shown.

#include "tests/support/native_loop.h"

#include <gtest/gtest.h>

namespace velmora::testing {

template <class W> struct NativeWindowFixture : NativeFixture, ::testing::Test {
    NativeWindowFixture() {
        window.create();
        window.show();
    }
    W window{app};
};

} // namespace velmora::testing
