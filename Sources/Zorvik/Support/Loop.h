#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <stop_token>

/// Work that repeats for as long as somebody holds it: a round, then a pause, so rounds never pile up. A model owns
/// it; a view holds it with WhileShown, and work that goes on for the whole process calls hold() once.
class Loop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model owns its loops")

public:
    /// The token is stopped when the last holder lets go; a result that arrives after that should be dropped.
    using Round = std::function<QCoro::Task<>(std::stop_token)>;

    Loop(std::chrono::milliseconds pause, Round round, QObject *owner);
    ~Loop() override;

    /// The first holder starts a round at once.
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();

    [[nodiscard]] bool isRunning() const { return m_holders > 0; }

    /// From the next pause on.
    void setPause(std::chrono::milliseconds pause) { m_pause = pause; }

private:
    QCoro::Task<> run(std::stop_token stop);

    std::chrono::milliseconds m_pause;
    Round m_round;
    int m_holders = 0;
    std::stop_source m_stop;
};
