#include "Zorvik/MenuBar/RunnerAnimation.h"

RunnerAnimation::Step RunnerAnimation::next(const MenuBarModel &model)
{
    const Runner runner = model.runner();
    const double load = model.load();
    const int number = m_number % Runners::frames(runner);
    m_number = number + 1;

    const auto duration = Runners::frameInterval(load) * (model.savesEnergy() ? 2 : 1);
    return {
        .frame = {runner, number, Runners::glows(runner) ? int(std::lround(load * Runners::glowSteps)) : 0},
        .title = model.showsPercent() && model.hasSample() ? " " + QString::number(int(load * 100)) + "%" : QString(),
        .duration = std::chrono::round<std::chrono::milliseconds>(duration),
    };
}
