#include "Zorvik/MenuBar/Runners/RunnerArt.h"

namespace {

constexpr double radius = 7.6;
constexpr double cell = 0.5;
constexpr int cellsAcross = 31;

/// A round piece of land, in degrees.
struct Cap {
    double longitude;
    double latitude;
    double radius;
};

constexpr Cap continents[] = {
    {-100, 48, 24}, {-90, 30, 12}, {-150, 63, 11}, {-42, 73, 11},  {-60, -8, 19}, {-64, -28, 12},
    {-70, -44, 7},  {8, 15, 22},   {22, -6, 18},   {25, -24, 11},  {15, 50, 14},  {68, 55, 30},
    {105, 40, 25},  {78, 22, 11},  {135, 63, 18},  {134, -25, 16},
};

/// `x` and `y` lie on the unit disc that the viewer sees.
bool isLand(double x, double y, double rotation)
{
    const double longitude = std::atan2(x, std::sqrt(std::max(1 - x * x - y * y, 0.0))) - rotation;
    return std::ranges::any_of(continents, [&](const Cap &cap) {
        const double latitude = qDegreesToRadians(cap.latitude);
        const double across = std::cos(longitude - qDegreesToRadians(cap.longitude));
        return std::cos(qDegreesToRadians(cap.radius))
            < std::sqrt(1 - y * y) * std::cos(latitude) * across - y * std::sin(latitude);
    });
}

} // namespace

void RunnerArt::drawEarth(Sketch &sketch, const Pose &pose)
{
    // Filled as one shape each, or seams would show between the cells.
    QPainterPath land;
    QPainterPath ice;
    for (int row = 0; row < cellsAcross; ++row) {
        for (int column = 0; column < cellsAcross; ++column) {
            const QPointF offset(cell * column - radius, cell * row - radius);
            const auto [x, y] = std::pair(offset.x() / radius, offset.y() / radius);
            if (x * x + y * y > 1)
                continue;
            const QRectF square(centre + offset - QPointF(cell, cell) / 2, QSizeF(cell, cell));
            if (std::abs(y) > 0.93)
                ice.addRect(square);
            else if (isLand(x, y, pose.phase))
                land.addRect(square);
        }
    }

    const QPainterPath ocean = Sketch::circle(centre, radius);
    sketch.dot(centre, 8.2 + 0.8 * pose.load, faded(rgb(0.45, 0.80, 1), 0.15 + 0.55 * pose.load));
    sketch.fillPath(ocean, rgb(0.10, 0.45, 0.95));
    sketch.setClipPath(ocean);
    sketch.fillPath(land, rgb(0.28, 0.82, 0.34));
    sketch.fillPath(ice, Qt::white);
    sketch.setClipping(false);

    // The light reaches as far as the corners of the globe's box.
    QRadialGradient shading(centre, radius * std::numbers::sqrt2, centre - 0.35 * QPointF(radius, radius));
    shading.setStops({{0, faded(Qt::white, 0.25)}, {0.45, Qt::transparent}, {1, faded(ink, 0.5)}});
    sketch.fillPath(ocean, shading);
}
