#include "ZorvikCore/Photos/FeaturePrint.h"

#include "ZorvikCore/Photos/Plane.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace {

constexpr QSize workingSize(128, 128);
constexpr QSize edgeSize(64, 64);
constexpr int cells = 4;
constexpr int directions = 8;
constexpr int detailLength = 96;

constexpr float lightWeight = 0.4F;
constexpr float colourWeight = 0.5F;
constexpr float edgeWeight = 0.68F;
constexpr float detailWeight = 0.24F;

using Values = std::vector<float>;

/// To a length of 1. What is much shorter than `faint` is mostly noise, and stays short.
Values normalised(Values values, float faint)
{
    const float length = std::sqrt(std::inner_product(values.begin(), values.end(), values.begin(), faint * faint));
    for (float &value : values)
        value /= length;
    return values;
}

/// The mean of each cell of the grid, over a `level`. The cells overlap, so that a small shift is a small change.
Values layout(const Plane &plane, float level, float unit)
{
    const Plane grid = plane.resized({cells * 4, cells * 4}).blurred(1).resized({cells, cells});
    Values values;
    for (const float value : grid.values())
        values.push_back((value - level) / unit / cells);
    return values;
}

/// For each cell, how much of its edges runs in each direction.
Values edges(const Plane &grey)
{
    const Plane plane = grey.resized(edgeSize);
    std::vector strengths(directions, Plane(edgeSize));
    for (int y = 1; y < plane.height() - 1; ++y) {
        for (int x = 1; x < plane.width() - 1; ++x) {
            const float across = plane[x + 1, y] - plane[x - 1, y];
            const float down = plane[x, y + 1] - plane[x, y - 1];
            const float strength = std::hypot(across, down);
            const float direction = (std::atan2(down, across) / std::numbers::pi_v<float> / 2 + 1) * directions;
            const float toNext = direction - std::floor(direction);
            strengths[size_t(direction) % directions][x, y] = strength * (1 - toNext);
            strengths[size_t(direction + 1) % directions][x, y] = strength * toNext;
        }
    }
    Values values;
    for (const Plane &strength : strengths)
        std::ranges::transform(layout(strength, 0, 1), std::back_inserter(values),
                               [](float value) { return std::sqrt(value); });
    const float mean = std::reduce(values.begin(), values.end()) / float(values.size());
    for (float &value : values)
        value -= mean;
    return normalised(std::move(values), 0.1F);
}

/// The fine grain, folded at random into a few sums. Only the diagonal grain counts, which leaves out the rules and
/// lines that pages of one layout share.
Values detail(const Plane &grey)
{
    std::mt19937 fold; // Every picture must be folded in the same way.
    Values values(detailLength);
    for (int y = 0; y < grey.height() - 1; ++y) {
        for (int x = 0; x < grey.width() - 1; ++x) {
            const float grain = grey[x, y] - grey[x + 1, y] - grey[x, y + 1] + grey[x + 1, y + 1];
            const auto choice = fold();
            values[choice / 2 % detailLength] += choice % 2 ? grain : -grain;
        }
    }
    return normalised(std::move(values), 1);
}

} // namespace

FeaturePrint featurePrint(const QImage &image)
{
    if (image.isNull())
        return {};
    const auto channel = [&](Plane::Channel channel) { return Plane(image, channel).resized(workingSize); };
    const Plane grey = channel(Plane::Channel::Grey);
    const float exposure = grey.mean() + 16;

    const std::pair<Values, float> parts[] = {
        {normalised(layout(grey, grey.mean(), 1), 4), lightWeight},
        {layout(channel(Plane::Channel::BlueDifference), 128, exposure), colourWeight},
        {layout(channel(Plane::Channel::RedDifference), 128, exposure), colourWeight},
        {edges(grey), edgeWeight},
        {detail(grey), detailWeight},
    };
    FeaturePrint print;
    for (const auto &[values, weight] : parts) {
        for (const float value : values)
            print.append(value * weight);
    }
    print.squeeze();
    return print;
}
