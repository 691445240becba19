#include "Zorvik/MenuBar/Runners/Runner.h"
#include "Zorvik/MenuBar/Runners/RunnerArt.h"

namespace {

void drawSparkle(Sketch &sketch, QPointF centre, double radius, double opacity)
{
    QPainterPath star(centre + QPointF(0, -radius));
    for (const QPointF tip : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
        star.cubicTo(centre, centre, centre + radius * tip);
    sketch.fillPath(star, faded(RunnerArt::ink, opacity));
}

/// A whole apple with its stalk and a leaf, one point high, around the origin.
QPainterPath fruit()
{
    QPainterPath apple({0, -0.19});
    apple.cubicTo({0.16, -0.33}, {0.46, -0.28}, {0.46, 0.04});
    apple.cubicTo({0.46, 0.30}, {0.28, 0.50}, {0.13, 0.50});
    apple.quadTo({0, 0.45}, {-0.13, 0.50});
    apple.cubicTo({-0.28, 0.50}, {-0.46, 0.30}, {-0.46, 0.04});
    apple.cubicTo({-0.46, -0.28}, {-0.16, -0.33}, {0, -0.19});

    QPainterPath twig({0.035, -0.17});
    twig.quadTo({0.03, -0.34}, {0.13, -0.46});
    twig.lineTo(0.07, -0.50);
    twig.quadTo({-0.01, -0.40}, {-0.03, -0.30});
    twig.quadTo({-0.10, -0.52}, {-0.34, -0.47});
    twig.quadTo({-0.24, -0.27}, {-0.035, -0.28});
    twig.lineTo(-0.035, -0.17);

    apple.addPath(twig);
    apple.setFillRule(Qt::WindingFill);
    return apple;
}

} // namespace

void RunnerArt::drawSpark(Sketch &sketch, const Pose &pose)
{
    const auto [load, pulse] = std::pair(pose.load, pose.pulse);
    const double strength = 0.28 + 0.72 * load;
    const double opacity = std::min(strength + 0.08 * pulse, 1.0);

    sketch.dot({8.5, 9}, 5 + 3.4 * load, faded(ink, 0.42 * load * (0.5 * pulse + 0.5)));
    drawSparkle(sketch, {8.5, 9}, 6.4 + 2.2 * load + 0.9 * pulse * load, opacity);
    drawSparkle(sketch, {8.5, 9}, 3.4 + 1.2 * load, opacity);
    drawSparkle(sketch, {17.8, 4.2}, 1.8 + 1.6 * load + (1 - pulse) * load, strength * (0.75 + 0.25 * (1 - pulse)));
    drawSparkle(sketch, {17.4, 14}, 1.4 + 1.6 * load + pulse * load, strength * (0.7 + 0.3 * pulse));
}

void RunnerArt::drawApple(Sketch &sketch, const Pose &pose)
{
    struct Ray {
        QPointF start;
        QPointF direction;
    };
    static constexpr Ray rays[] = {
        {{4.2, 4.2}, {-0.8, -0.6}}, {{17.8, 4.2}, {0.8, -0.6}}, {{2.8, 10}, {-1, 0}},
        {{19.2, 10}, {1, 0}},       {{4.6, 15}, {-0.8, 0.5}},   {{17.4, 15}, {0.8, 0.5}},
    };
    const auto [load, pulse] = std::pair(pose.load, pose.pulse);

    sketch.dot(centre, 5.5 + 3 * load + 0.5 * pulse * load, faded(ink, 0.38 * load * (0.5 * pulse + 0.5)));
    if (load > 0.2) {
        const double length = 0.8 + 1.6 * pulse * load;
        for (const auto &[start, direction] : rays)
            sketch.line({start, start + length * direction}, 1, faded(ink, load * (0.45 + 0.55 * pulse)));
    }
    const double height = 13.6 + 1.2 * pulse * load;
    const QTransform place = QTransform::fromTranslate(centre.x(), centre.y()).scale(height, height);
    sketch.fillPath(place.map(fruit()), faded(ink, std::min(0.6 + 0.4 * load + 0.1 * pulse, 1.0)));
    sketch.recolor(Runners::loadColor(load));
}
