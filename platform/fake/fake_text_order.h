#pragma once
// A text order for tests: the letters A to Z folded to lower case, everything else by its byte value.

#include "platform/text_order.h"

#include <algorithm>

namespace velmora::platform {

class FakeTextOrder final : public TextOrder {
public:
    int compare(std::string_view a, std::string_view b) override {
        const auto key = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
        };
        const auto less = [&](char x, char y) { return key(x) < key(y); };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less))
            return -1;
        return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less) ? 1 : 0;
    }
};

} // namespace velmora::platform
