// Area averaging against the mean each pixel's area really has, worked out in floating point over the
// source pixels' overlaps; fine lines, the case that breaks up under nearest-neighbour sampling.

#include "ui/box_filter.h"

#include "tests/support/fine_lines.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using testing::fineLines;
using testing::largestErrorFromAreaMean;

TEST(BoxFilter, MatchesTheReferenceAverageAtTheSlideshowsSizesAndOthers) {
    const struct {
        const char* name;
        Size source;
        Size target;
    } cases[] = {
        // 800 x 600 in the launcher's column: 142 x 107 at 96 dpi, 213 x 160 at 144.
        {"slideshow at 96 dpi", {800, 600}, {142, 107}}, {"slideshow at 144 dpi", {800, 600}, {213, 160}},
        {"by a whole factor", {64, 48}, {16, 12}},       {"one direction only", {300, 40}, {97, 40}},
        {"enlarged by 1.5", {20, 14}, {30, 21}},         {"to a single pixel", {33, 17}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture source = fineLines(c.source);
        const Picture scaled = boxScaled(source, c.target);
        ASSERT_EQ(scaled.size(), c.target);
        // Rounded to whole levels: half a level, and a hair for the reference's floating point.
        EXPECT_LE(largestErrorFromAreaMean(source, scaled), 0.5 + 1e-6);
    }
}

TEST(BoxFilter, FineLinesBecomeTheirGreyInsteadOfBreakingUp) {
    Picture stripes(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            stripes.at(x, y) = x % 2 ? 0xFFFFFF : 0x000000;
    // 3.76 lines to a pixel: each covers one or two white lines more or less than black ones, so it is
    // a grey of 36 % to 64 % white, never the black or white that sampling one line gives.
    const Picture scaled = boxScaled(stripes, {213, 160});
    long long sum = 0;
    for (const std::uint32_t pixel : scaled.pixels()) {
        const int red = static_cast<int>(pixel >> 16);
        ASSERT_GE(red, 92) << "a sampled line, not their mean";
        ASSERT_LE(red, 163) << "a sampled line, not their mean";
        ASSERT_EQ(pixel & 0xFF, static_cast<std::uint32_t>(red)) << "grey stays grey";
        sum += red;
    }
    EXPECT_NEAR(double(sum) / double(scaled.pixels().size()), 127.5, 1.0) << "half the area is white";
}

TEST(BoxFilter, KeepsAPictureOfTheSameSizeAndGivesAnEmptyOneForNoSize) {
    const Picture source = fineLines({7, 5});
    EXPECT_EQ(boxScaled(source, {7, 5}), source);
    EXPECT_TRUE(boxScaled(source, {0, 5}).empty());
    EXPECT_TRUE(boxScaled(Picture{}, {4, 4}).empty());
}

} // namespace
} // namespace velmora::ui
