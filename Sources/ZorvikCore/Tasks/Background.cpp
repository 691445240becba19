#include "ZorvikCore/Tasks/Background.h"

#include <QTimer>

QThreadPool &backgroundPool()
{
    struct Pool : QThreadPool {
        Pool() { setMaxThreadCount(128); }
    };
    static Pool pool;
    return pool;
}

QCoro::Task<bool> delay(QPointer<const QObject> owner, std::chrono::milliseconds duration, std::stop_token stop)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);

    const auto wake = [&timer] { QMetaObject::invokeMethod(&timer, [&timer] { timer.start(0); }); };
    const std::stop_callback onStop(stop, wake);
    QObject::connect(owner, &QObject::destroyed, &timer, wake);

    co_await qCoro(&timer, &QTimer::timeout);
    if (!owner)
        throw OwnerGone();
    co_return !stop.stop_requested();
}
