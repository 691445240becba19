#pragma once

#include "Zorvik/MenuBar/Runners/Sketch.h"
#include "Zorvik/Theme/Neon.h"

#include <cmath>
#include <numbers>

/// One moment of a runner's cycle.
struct Pose {
    Pose(double turn, double load)
        : turn(turn)
        , load(std::clamp(load, 0.0, 1.0))
    {
    }

    double turn; ///< From 0 to 1.
    double load;
    double phase = 2 * std::numbers::pi * turn;
    double pulse = (std::sin(phase) + 1) / 2;       ///< Between 0 and 1, once in a cycle.
    double flicker = (std::sin(3 * phase) + 1) / 2; ///< The same, three times.
};

/// The drawings, each on 22 × 18 points.
namespace RunnerArt {

inline constexpr QPointF centre{11, 9};
inline constexpr QColor ink{0, 0, 0};

void drawAndroid(Sketch &sketch, const Pose &pose);
void drawCocker(Sketch &sketch, const Pose &pose);

void drawSpark(Sketch &sketch, const Pose &pose);
void drawApple(Sketch &sketch, const Pose &pose);

void drawClaude(Sketch &sketch, const Pose &pose);
void drawZ(Sketch &sketch, const Pose &pose);
void drawReactor(Sketch &sketch, const Pose &pose);

void drawEarth(Sketch &sketch, const Pose &pose);
void drawRocket(Sketch &sketch, const Pose &pose);

} // namespace RunnerArt
