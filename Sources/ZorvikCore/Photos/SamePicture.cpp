#include "ZorvikCore/Photos/SamePicture.h"

#include "ZorvikCore/Photos/Plane.h"

#include <cmath>

// The limits lie just above what copies of the photographs named in FeaturePrint.h reach.

namespace {

constexpr int tileSide = 8;

struct Tile {
    float contrast;
    float error; ///< The largest difference, against the contrast: encoders and resamplers err most along edges.
};

std::pair<float, float> extremes(const Plane &plane, QRect area)
{
    area &= QRect({}, plane.size());
    float lowest = plane[area.left(), area.top()];
    float highest = lowest;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            lowest = std::min(lowest, plane[x, y]);
            highest = std::max(highest, plane[x, y]);
        }
    }
    return {lowest, highest};
}

float largestMagnitude(const Plane &plane, QRect area)
{
    const auto [lowest, highest] = extremes(plane, area);
    return std::max(-lowest, highest);
}

/// The most contrasty first.
std::vector<Tile> tiles(const Plane &first, const Plane &second)
{
    const Plane difference = (first - second).blurred(1);
    std::vector<Tile> found;
    for (int y = 0; y < first.height(); y += tileSide) {
        for (int x = 0; x < first.width(); x += tileSide) {
            const QRect area(x, y, tileSide, tileSide);
            const auto [darkest, lightest] = extremes(first, area.adjusted(-2, -2, 2, 2));
            found.push_back({lightest - darkest, largestMagnitude(difference, area) / (lightest - darkest + 64)});
        }
    }
    std::ranges::sort(found, std::greater(), &Tile::contrast);
    return found;
}

/// The errors of a copy are spread over all its edges. A changed figure or a closed eye stands out from them.
bool differInOnePlace(const Plane &first, const Plane &second)
{
    const std::vector<Tile> all = tiles(first, second);
    std::vector<float> alongEdges;
    for (const Tile &tile : all) {
        if (tile.contrast >= all.front().contrast / 4)
            alongEdges.push_back(tile.error);
    }
    std::ranges::sort(alongEdges);
    const float usual = alongEdges[alongEdges.size() * 9 / 10];

    // On a page or a screen, which is mostly blank, small print can hide in errors that a photograph may have.
    const bool isMostlyBlank = all[all.size() / 2].contrast < 0.5F;
    const float limit = std::min(0.025F + 2 * usual, isMostlyBlank ? 0.08F : 0.2F);
    return std::ranges::max(all, {}, &Tile::error).error > limit;
}

/// Against the detail that there is, so that dark frames and plain skies, which have next to none, must agree in it.
bool differAllOver(const Plane &first, const Plane &second)
{
    const QSize size = (first.size() / 4).expandedTo({1, 1});
    const Plane small = first.resized(size);
    const float detail = (small - small.blurred(4)).rootMeanSquare();
    return (small - second.resized(size)).rootMeanSquare() > 0.4F * detail;
}

bool differInColour(const QImage &first, const QImage &second, QSize size)
{
    using enum Plane::Channel;
    const QSize grid = (size / tileSide).expandedTo({1, 1});
    return std::ranges::any_of(std::array{BlueDifference, RedDifference}, [&](Plane::Channel channel) {
        const Plane difference = Plane(first, channel).resized(grid) - Plane(second, channel).resized(grid);
        return difference.rootMeanSquare() > 4 || largestMagnitude(difference, QRect({}, grid)) > 14;
    });
}

bool haveOneShape(QSize first, QSize second)
{
    const QSize common = first.boundedTo(second);
    const auto slack = [&](QSize size) { return common - size.scaled(common, Qt::KeepAspectRatio); };
    const QSize gap = slack(first).expandedTo(slack(second));
    return gap.width() + gap.height() <= 3; // Rounding.
}

} // namespace

bool showSamePicture(const QImage &first, const QImage &second)
{
    if (first.isNull() || second.isNull() || !haveOneShape(first.size(), second.size()))
        return false;
    const QSize size = first.size().boundedTo(second.size());
    const Plane a = Plane(first, Plane::Channel::Grey).resized(size);
    const Plane b = Plane(second, Plane::Channel::Grey).resized(size);
    return !differAllOver(a, b) && !differInOnePlace(a, b) && !differInColour(first, second, size);
}
