#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <mutex>
#include <stop_token>

/// Carries the progress texts of background work to the main thread, in order, and none after a stop. It lives in the
/// coroutine that awaits the work. Texts that pile up arrive together, so quick work cannot flood the event loop.
class ProgressStream {
public:
    using Receiver = std::function<void(const QStringList &texts)>;

    ProgressStream(std::stop_token stop, Receiver receive);

    /// From any thread.
    void send(const QString &text);

private:
    void deliver();

    const std::stop_token m_stop;
    const Receiver m_receive;
    std::mutex m_lock;
    QStringList m_pending;
    QObject m_mailbox;
};
