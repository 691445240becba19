#include "Zorvik/MenuBar/Runners/Runner.h"
#include "Zorvik/MenuBar/Runners/RunnerArt.h"

using std::numbers::pi;

namespace {

QColor reactorColor(double load)
{
    return colorAlong({{0, rgb(0.08, 0.74, 0.90)}, {0.5, rgb(0.60, 0.40, 1)}, {1, rgb(1, 0.25, 0.30)}}, load);
}

} // namespace

void RunnerArt::drawClaude(Sketch &sketch, const Pose &pose)
{
    static constexpr std::array lengths{8.4, 6.6, 7.8, 6.0, 8.2, 7.0, 8.0, 6.2, 7.6, 6.8, 8.3};
    const QColor clay = rgb(0.85, 0.47, 0.34);

    sketch.dot(centre, 6 + 2.8 * pose.load, faded(clay, 0.4 * pose.load * (0.6 + 0.4 * pose.flicker)));
    for (size_t ray = 0; ray < lengths.size(); ++ray) {
        const double angle = pose.phase + 2 * pi * double(ray) / lengths.size();
        const double length = lengths[ray] * (1 - 0.12 * pose.load * (ray % 2 ? 1 - pose.flicker : pose.flicker));
        sketch.line({centre, centre + length * QPointF(std::cos(angle), std::sin(angle))}, 1.5,
                    faded(clay, 0.75 + 0.25 * pose.load));
    }
}

void RunnerArt::drawZ(Sketch &sketch, const Pose &pose)
{
    const QColor color = Runners::loadColor(pose.load);
    const QPainterPath track = Sketch::circle(centre, 8);
    sketch.stroke(track, 1.3, faded(color, 0.28));
    if (pose.load > 0) {
        QPainterPath progress(centre - QPointF(0, 8));
        progress.arcTo(track.boundingRect(), 90, -360 * pose.load);
        sketch.stroke(progress, 1.7, color);
    }

    const double facing = std::cos(pose.phase);
    sketch.translate(centre.x(), 0);
    sketch.scale(std::copysign(std::max(std::abs(facing), 0.18), facing), 1);
    sketch.translate(-centre.x(), 0);
    sketch.line({{8.4, 5}, {13.2, 5}, {8.4, 13.2}, {13.2, 13.2}}, 2.3, color);
}

void RunnerArt::drawReactor(Sketch &sketch, const Pose &pose)
{
    const QColor color = reactorColor(pose.load);
    const auto drawOrbit = [&](double tilt, double electron) {
        QPainterPath orbit;
        orbit.addEllipse(QPointF(), 8, 3.2);
        sketch.save();
        sketch.translate(centre);
        sketch.rotate(qRadiansToDegrees(tilt));
        sketch.stroke(orbit, 1.1, color);
        sketch.dot({8 * std::cos(electron), 3.2 * std::sin(electron)}, 1.25, color);
        sketch.restore();
    };

    sketch.dot(centre, 4 + 2.2 * pose.flicker * pose.load, faded(color, 0.18 + 0.25 * pose.load));
    drawOrbit(pose.phase, 2 * pose.phase);
    drawOrbit(pose.phase + pi / 2, pi / 2 - 2 * pose.phase);
    sketch.dot(centre, 2.3 + 0.7 * pose.flicker * pose.load, color);
    sketch.dot(centre, 0.9 + 0.5 * pose.load, Qt::white);
}
