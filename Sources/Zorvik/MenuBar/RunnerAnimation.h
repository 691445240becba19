#pragma once

#include "Zorvik/MenuBar/MenuBarModel.h"

/// What the menu bar shows, one frame after another.
class RunnerAnimation {
public:
    /// All that one picture depends on. The look follows the load in steps, so that pictures can be kept.
    struct Frame {
        Runner runner;
        int number;
        int glow;

        [[nodiscard]] double load() const { return double(glow) / Runners::glowSteps; }
        auto operator<=>(const Frame &) const = default;
    };

    struct Step {
        Frame frame;
        QString title;
        std::chrono::milliseconds duration;
    };

    [[nodiscard]] Step next(const MenuBarModel &model);

private:
    int m_number = 0;
};
