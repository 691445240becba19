#include "ZorvikCore/Tasks/Background.h"

#include <QCoroFuture>
#include <QPromise>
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
    // A coarse timer may ring up to a twentieth of its interval early: a minute's sleep would then end three seconds
    // short, and a count of whole minutes would come a minute late.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(duration);

    const auto wake = [&timer] { QMetaObject::invokeMethod(&timer, [&timer] { timer.start(0); }); };
    const std::stop_callback onStop(stop, wake);
    QObject::connect(owner, &QObject::destroyed, &timer, wake);

    // Not the timer's own signal: QCoro reads the missing argument of a private one.
    QPromise<void> rung;
    rung.start();
    timer.callOnTimeout([&rung] { rung.finish(); });
    co_await rung.future();
    if (!owner)
        throw OwnerGone();
    co_return !stop.stop_requested();
}
