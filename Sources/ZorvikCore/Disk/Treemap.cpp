#include "ZorvikCore/Disk/Treemap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using Areas = std::span<const double>;

double sum(Areas areas)
{
    return std::accumulate(areas.begin(), areas.end(), 0.0);
}

/// How far from square the worst tile is when the strip is laid along `side`.
double worstRatio(Areas strip, double side)
{
    const double total = sum(strip);
    const auto [smallest, largest] = std::ranges::minmax(strip);
    if (total <= 0 || side <= 0 || smallest <= 0)
        return std::numeric_limits<double>::infinity();
    return std::max(side * side * largest / (total * total), total * total / (side * side * smallest));
}

/// The first areas, for as long as one more makes the strip no worse.
Areas nextStrip(Areas areas, double side)
{
    size_t count = 1;
    while (count < areas.size() && worstRatio(areas.first(count + 1), side) <= worstRatio(areas.first(count), side))
        ++count;
    return areas.first(count);
}

} // namespace

std::vector<QRectF> Treemap::layout(std::span<const double> values, const QRectF &bounds)
{
    double x, y, width, height; // Of the space that is left.
    bounds.normalized().getRect(&x, &y, &width, &height);
    const double total = sum(values);
    if (total <= 0 || std::isnan(total) || width <= 0 || height <= 0)
        return std::vector<QRectF>(values.size());

    std::vector<double> areas;
    for (const double value : values)
        areas.push_back(width * height / total * value);

    std::vector<QRectF> tiles;
    while (tiles.size() < areas.size()) {
        const bool isRow = height > width;
        const double side = std::min(width, height);
        const Areas strip = nextStrip(Areas(areas).subspan(tiles.size()), side);
        const double thickness = side > 0 ? sum(strip) / side : 0;

        double offset = 0;
        for (const double area : strip) {
            const double length = thickness > 0 ? area / thickness : 0;
            tiles.push_back(isRow ? QRectF(x + offset, y, length, thickness)
                                  : QRectF(x, y + offset, thickness, length));
            offset += length;
        }

        (isRow ? y : x) += thickness;
        double &depth = isRow ? height : width;
        depth = std::max(depth - thickness, 0.0);
    }
    return tiles;
}
