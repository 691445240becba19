#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <stop_token>
#include <vector>

/// Work that repeats for as long as somebody holds it: a round, then a pause, so rounds never pile up. A model owns
/// it; a view holds it with WhileShown, and work that goes on for the whole process calls hold() once.
class Loop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model owns its loops")

public:
    /// The token is stopped when its run ends, as its last holder lets go; a result that arrives after that should be
    /// dropped.
    using Round = std::function<QCoro::Task<>(std::stop_token)>;

    /// How the holders share the loop.
    struct Runs {
        /// Each holder has a run of its own, rather than joining the one under way: two views that measure side by
        /// side each add their own measurements.
        bool perHolder = false;
        /// Comes before the first round of every run.
        Round start;
    };

    Loop(std::chrono::milliseconds pause, Round round, QObject *owner);
    Loop(std::chrono::milliseconds pause, Round round, QObject *owner, Runs runs);
    ~Loop() override;

    /// A holder that starts a run starts its first round at once.
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();

    [[nodiscard]] bool isRunning() const { return m_holders > 0; }

    /// From the next pause on.
    void setPause(std::chrono::milliseconds pause) { m_pause = pause; }

private:
    QCoro::Task<> run(std::stop_token stop);

    std::chrono::milliseconds m_pause;
    Round m_round;
    Runs m_runs;
    int m_holders = 0;
    std::vector<std::stop_source> m_running; ///< Runs are alike, so a holder that lets go ends the newest.
};
