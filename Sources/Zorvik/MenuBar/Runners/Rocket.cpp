#include "Zorvik/MenuBar/Runners/RunnerArt.h"

namespace {

void drawFlame(Sketch &sketch, double halfHeight, double length, const QColor &color)
{
    QPainterPath flame({9.6, -halfHeight});
    flame.cubicTo({7.6, -halfHeight}, {8.6 - 0.6 * length, -0.4 * halfHeight}, {9.6 - length, 0});
    flame.cubicTo({8.6 - 0.6 * length, 0.4 * halfHeight}, {7.6, halfHeight}, {9.6, halfHeight});
    sketch.fillPath(flame, color);
}

void drawSparks(Sketch &sketch, double turn)
{
    for (const auto [lead, y] : {std::pair(0.0, -4.6), {0.4, 4.8}, {0.7, -2.8}}) {
        const double age = std::fmod(turn + lead, 1);
        sketch.dot({8 - 7 * age, y}, 0.75, faded(rgb(1, 0.60, 0.10), 1 - 0.6 * age));
    }
}

} // namespace

void RunnerArt::drawRocket(Sketch &sketch, const Pose &pose)
{
    const QColor trim = rgb(0.93, 0.25, 0.28);
    sketch.translate(0, 9 + std::sin(pose.phase) * (0.3 + 0.6 * pose.load));

    const double thrust = (0.8 + 0.2 * std::sin(3 * pose.phase)) * (2.2 + 5.8 * pose.load);
    drawFlame(sketch, 2.4 + 0.8 * pose.load, thrust, rgb(1, 0.42, 0.10));
    drawFlame(sketch, 1.4 + 0.5 * pose.load, 0.6 * thrust, rgb(1, 0.82, 0.10));
    if (pose.load > 0.65)
        drawSparks(sketch, pose.turn);

    for (const double side : {-1, 1})
        sketch.polygon({{10, 2.4 * side}, {8.8, 6.4 * side}, {14, 3.2 * side}}, trim);

    QPainterPath body({9.4, -3.2});
    body.cubicTo({14.5, -4.8}, {19.4, -3}, {21.4, 0});
    body.cubicTo({19.4, 3}, {14.5, 4.8}, {9.4, 3.2});
    sketch.fillPath(body, rgb(0.68, 0.74, 0.84));
    sketch.dot({15.4, 0}, 1.9, trim);
    sketch.dot({15.4, 0}, 1.15, rgb(0.15, 0.55, 0.95));
}
