#pragma once

#include <QProcess>

/// A private message bus with a login manager and an idle monitor on it, which the test's process takes for the
/// desktop's own. It must be made before anything connects to a bus.
class SessionServices {
public:
    SessionServices();
    ~SessionServices();

    /// What the idle monitor answers.
    static constexpr std::chrono::milliseconds idleTime{42'000};

    /// The arguments of the inhibitor that is being held, joined by "|". Empty when none is.
    [[nodiscard]] static QByteArray inhibitor();

private:
    QProcess m_bus;
    QProcess m_services;
};
