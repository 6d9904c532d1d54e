#include "ui/box_filter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace velmora::ui {

namespace {

// The source pixels one target pixel covers along one direction, and how much of each. Lengths are in
// units of 1 / target length of a source pixel, so that every overlap is a whole number: source pixel i
// spans [i * target, (i + 1) * target), target pixel x spans [x * source, (x + 1) * source).
struct Cover {
    int first = 0;
    std::vector<std::uint32_t> overlaps;
};

std::vector<Cover> covers(int source, int target) {
    std::vector<Cover> out(static_cast<std::size_t>(target));
    for (int x = 0; x < target; ++x) {
        const std::int64_t start = std::int64_t(x) * source;
        const std::int64_t end = start + source;
        Cover& c = out[static_cast<std::size_t>(x)];
        c.first = static_cast<int>(start / target);
        for (std::int64_t i = c.first; i * target < end; ++i) {
            const std::int64_t from = std::max(start, i * target);
            const std::int64_t to = std::min(end, (i + 1) * target);
            c.overlaps.push_back(static_cast<std::uint32_t>(to - from));
        }
    }
    return out;
}

using Sums = std::array<std::uint64_t, 3>;

// One source row averaged along its length, each channel a sum weighted by overlaps (at most 255 times the
// source width).
void sumRow(const std::uint32_t* source, const std::vector<Cover>& across, std::vector<Sums>& out) {
    for (std::size_t x = 0; x < across.size(); ++x) {
        Sums sums{};
        const Cover& c = across[x];
        for (std::size_t k = 0; k < c.overlaps.size(); ++k) {
            const std::uint32_t pixel = source[static_cast<std::size_t>(c.first) + k];
            for (int channel = 0; channel < 3; ++channel)
                sums[static_cast<std::size_t>(channel)] +=
                    std::uint64_t((pixel >> (8 * channel)) & 0xFF) * c.overlaps[k];
        }
        out[x] = sums;
    }
}

// Source rows read in bands of this many, so that a large picture costs a few rows beside the result.
constexpr int bandRows = 16;

} // namespace

std::optional<Picture> boxScaled(Size source, const ReadRows& readRows, Size size) {
    if (source.width <= 0 || source.height <= 0 || size.width <= 0 || size.height <= 0)
        return Picture{};
    const std::vector<Cover> across = covers(source.width, size.width);
    const std::vector<Cover> down = covers(source.height, size.height);
    // Each channel's sum is at most 255 x source width x source height, which 64 bits hold for any
    // picture the decoders hand over (at most 2^15 a side).
    const std::uint64_t whole = std::uint64_t(source.width) * std::uint64_t(source.height);
    const auto width = static_cast<std::size_t>(source.width);
    std::vector<std::uint32_t> band(width * bandRows);
    int bandFirst = 0;
    int bandCount = 0;
    Picture out(size.width, size.height);
    std::vector<Sums> row(across.size());
    std::vector<Sums> total(across.size());
    int rowHeld = -1; // a source row shared by two target rows is summed once
    for (int y = 0; y < size.height; ++y) {
        std::fill(total.begin(), total.end(), Sums{});
        const Cover& c = down[static_cast<std::size_t>(y)];
        for (std::size_t k = 0; k < c.overlaps.size(); ++k) {
            const int sourceRow = c.first + static_cast<int>(k);
            if (sourceRow != rowHeld) {
                if (sourceRow >= bandFirst + bandCount) {
                    bandFirst = sourceRow;
                    bandCount = std::min(bandRows, source.height - sourceRow);
                    if (!readRows(bandFirst, bandCount, band.data()))
                        return std::nullopt;
                }
                sumRow(band.data() + static_cast<std::size_t>(sourceRow - bandFirst) * width, across, row);
                rowHeld = sourceRow;
            }
            for (std::size_t x = 0; x < row.size(); ++x)
                for (std::size_t channel = 0; channel < 3; ++channel)
                    total[x][channel] += row[x][channel] * c.overlaps[k];
        }
        for (int x = 0; x < size.width; ++x) {
            std::uint32_t pixel = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const std::uint64_t mean = (total[static_cast<std::size_t>(x)][channel] + whole / 2) / whole;
                pixel |= static_cast<std::uint32_t>(std::min<std::uint64_t>(mean, 255)) << (8 * channel);
            }
            out.at(x, y) = pixel;
        }
    }
    return out;
}

Picture boxScaled(const Picture& source, Size size) {
    if (source.size() == size)
        return source;
    const auto rows = [&source](int first, int count, std::uint32_t* pixels) {
        const auto width = static_cast<std::size_t>(source.width());
        std::copy_n(source.pixels().begin() +
                        static_cast<std::ptrdiff_t>(width * static_cast<std::size_t>(first)),
                    width * static_cast<std::size_t>(count), pixels);
        return true;
    };
    return *boxScaled(source.size(), rows, size);
}

} // namespace velmora::ui
