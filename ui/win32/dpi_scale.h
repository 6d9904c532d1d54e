#pragma once
// The designs give every length in pixels of a 96-dpi screen; the native windows use the screen's own
// pixels. This is the one place where one becomes the other: the peers scale what the model gives them
// and scale back what the system reports, so the windows' code never sees a factor.

#include "ui/geometry.h"

namespace velmora::ui::win32 {

class DpiScale {
public:
    static constexpr int designDpi = 96;

    explicit constexpr DpiScale(int dpi = designDpi)
        : dpi_(dpi > 0 ? dpi : designDpi) {}

    constexpr int dpi() const { return dpi_; }

    // A position or length; halves round away from zero, as the system's MulDiv does.
    constexpr int toNative(int design) const { return rounded(design, dpi_, designDpi); }
    constexpr int toDesign(int native) const { return rounded(native, designDpi, dpi_); }
    // Each of place and size is scaled on its own, so that a control's size does not depend on where it
    // lies (a moving control keeps its size) and a client area is exactly the scaled design.
    constexpr Rect toNative(const Rect& r) const {
        return {toNative(r.left), toNative(r.top), toNative(r.width), toNative(r.height)};
    }
    constexpr Size toNative(Size s) const { return {toNative(s.width), toNative(s.height)}; }
    constexpr Rect toDesign(const Rect& r) const {
        return {toDesign(r.left), toDesign(r.top), toDesign(r.width), toDesign(r.height)};
    }
    constexpr Size toDesign(Size s) const { return {toDesign(s.width), toDesign(s.height)}; }
    // The design size that holds a measured native size (a text's): rounded up, so that scaled again it
    // is never smaller than what was measured and the last letter is not cut.
    constexpr Size toDesignCovering(Size native) const {
        return {toDesignCovering(native.width), toDesignCovering(native.height)};
    }
    // A font's character height: rounded down, so that a text grows no more than the box it was
    // designed to fit.
    constexpr int fontHeight(int designHeight) const {
        const long long scaled = static_cast<long long>(designHeight) * dpi_;
        const int height = static_cast<int>(scaled / designDpi);
        return height > 0 ? height : 1;
    }

    friend constexpr bool operator==(const DpiScale&, const DpiScale&) = default;

private:
    static constexpr int rounded(int value, int numerator, int denominator) {
        const long long product = static_cast<long long>(value) * numerator;
        const long long half = denominator / 2;
        return static_cast<int>((product >= 0 ? product + half : product - half) / denominator);
    }
    // The smallest design length whose native length is at least `native`.
    constexpr int toDesignCovering(int native) const {
        int design = toDesign(native);
        while (toNative(design) < native)
            ++design;
        return design;
    }

    int dpi_;
};

} // namespace velmora::ui::win32
