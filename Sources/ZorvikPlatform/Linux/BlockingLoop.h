#pragma once

#include "ZorvikPlatform/Shutdown.h"

#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <chrono>

/// An event loop for a blocking function that is built on signals.
class BlockingLoop : public QEventLoop {
public:
    /// 0 when the loop was quit, ETIMEDOUT when its time ran out, ECANCELED when it or the program was stopped.
    int run(std::chrono::milliseconds timeout, const std::stop_token &stop)
    {
        QTimer timer;
        timer.callOnTimeout([this] { exit(ETIMEDOUT); });
        timer.start(timeout);

        const auto cancel = [&] {
            QMetaObject::invokeMethod(&timer, [this] { exit(ECANCELED); }, Qt::QueuedConnection);
        };
        const std::stop_callback onStop(stop, cancel);
        const std::stop_callback onShutdown(Shutdown::token(), cancel);
        return exec();
    }
};
