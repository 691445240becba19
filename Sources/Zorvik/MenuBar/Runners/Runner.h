#pragma once

#include <QColor>
#include <QImage>

#include <chrono>
#include <optional>

class QPainter;

/// The small animated figures that show the load in the menu bar. A load is a number from 0 to 1.
enum class Runner { Android, Spark, Apple, Earth, Claude, LetterZ, Rocket, Reactor, Cocker };

namespace Runners {

inline constexpr std::array allCases{Runner::Android, Runner::Spark,  Runner::Apple,   Runner::Earth, Runner::Claude,
                                     Runner::LetterZ, Runner::Rocket, Runner::Reactor, Runner::Cocker};

/// In points.
inline constexpr QSize size{22, 18};

/// Into how many steps the menu bar divides the load.
inline constexpr int glowSteps = 10;

/// The stored form, which is also the key of its label.
[[nodiscard]] QString rawValue(Runner runner);

/// In one cycle.
[[nodiscard]] int frames(Runner runner);

/// Whether the drawing changes with the load. The speed always does.
[[nodiscard]] bool glows(Runner runner);

/// One that is not is a template: only its coverage counts, and whoever shows it chooses the colour.
[[nodiscard]] bool isColored(Runner runner);

/// From 1.5 frames a second at rest to 20 at full load.
[[nodiscard]] std::chrono::duration<double> frameInterval(double load);

/// From green through yellow and orange to red.
[[nodiscard]] QColor loadColor(double load);

/// One frame, at `scale` pixels to the point. The frame number wraps around; `tint` is the colour of a template.
[[nodiscard]] QImage image(Runner runner, qint64 frame, double load, double scale, const QColor &tint);

} // namespace Runners
