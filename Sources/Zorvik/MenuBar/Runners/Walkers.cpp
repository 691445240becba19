#include "Zorvik/MenuBar/Runners/RunnerArt.h"

using std::numbers::pi;

void RunnerArt::drawAndroid(Sketch &sketch, const Pose &pose)
{
    const auto leg = [&](double phase, const QColor &color) {
        sketch.limb({{11, 9.4}, 2.8, 2.8, 0.9 * std::sin(phase), -1.3 * std::max(std::cos(phase), 0.0)}, 2.1, color);
    };
    const auto arm = [&](double x, double phase, const QColor &color) {
        sketch.limb({{x, 5.6}, 2.4, 2.0, 1.1 * std::sin(phase), 0.9}, 1.7, color);
    };
    sketch.translate(0, 2 - std::abs(std::sin(pose.phase)));

    leg(pose.phase + pi, faded(ink, 0.5));
    arm(8, pose.phase, faded(ink, 0.5));

    QPainterPath head({11.4, 3.6});
    head.arcTo(Sketch::circle({11.4, 3.6}, 3.7).boundingRect(), 0, 180);
    sketch.fillPath(head, ink);
    sketch.line({{9.6, 0.9}, {8.4, -1}}, 0.9, ink);
    sketch.line({{13.2, 0.9}, {14.6, -1}}, 0.9, ink);
    sketch.roundedBox({7.7, 4.5, 7.4, 5.6}, 1.4, ink);

    sketch.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    sketch.dot({11.15, 2.15}, 0.55, ink);
    sketch.dot({13.55, 2.15}, 0.55, ink);
    sketch.setCompositionMode(QPainter::CompositionMode_SourceOver);

    leg(pose.phase, ink);
    arm(14.8, pose.phase + pi, ink);
}

void RunnerArt::drawCocker(Sketch &sketch, const Pose &pose)
{
    const QColor coat = rgb(0.87, 0.58, 0.24);
    const QColor shade = rgb(0.66, 0.41, 0.15);
    const QColor dark = rgb(0.13, 0.08, 0.05);
    const auto leg = [&](double x, double phase, const QColor &color) {
        sketch.limb({{x, 11.4}, 2.7, 2.6, 0.95 * std::sin(phase), -1.1 * std::max(std::cos(phase), 0.0)}, 1.9, color);
    };
    const double bound = std::abs(std::sin(pose.phase));
    sketch.translate(0, -1.1 * bound);

    leg(7.4, pose.phase + 1, shade);
    leg(13.2, pose.phase + pi + 1, shade);
    sketch.line({{6, 9}, {3.8, 7.4}, {2.4, 5.8 + 1.2 * std::sin(2 * pose.phase)}}, 2.2, coat);

    QPainterPath body;
    body.addEllipse(4.8, 7, 11, 6.2);
    sketch.fillPath(body, coat);
    sketch.line({{13.6, 9}, {15.6, 6.4}}, 3.8, coat);
    leg(7, pose.phase, coat);
    leg(13.8, pose.phase + pi, coat);

    sketch.dot({16.2, 5.6}, 3.2, coat);
    sketch.roundedBox({17, 5.4, 4.6, 3.2}, 1.6, coat);
    sketch.dot({21, 6.4}, 0.85, dark);
    sketch.dot({17.7, 4.5}, 0.65, dark);

    const double lift = 2.4 * bound;
    QPainterPath ear({15.8, 3.2});
    ear.cubicTo({13, 3}, {11.4 - lift, 8 - lift}, {12.6 - 0.6 * lift, 10.6 - lift});
    ear.cubicTo({15.2 - 0.4 * lift, 11.8 - lift}, {16.4, 8}, {16.2, 5.2});
    sketch.fillPath(ear, rgb(0.60, 0.33, 0.10));
}
