#pragma once

#include "ZorvikCore/Tasks/RaceDetector.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrentRun>

#include <chrono>
#include <optional>
#include <stop_token>

/// Has threads enough that work which only waits, for a tool or for the network, keeps no other work from starting.
[[nodiscard]] QThreadPool &backgroundPool();

/// Unwinds a coroutine whose owner was destroyed while it waited, and those that await it. Nobody needs to catch it.
struct OwnerGone : std::exception {};

/// Runs `work` off the main thread, and resumes on the calling thread with its result. `work` captures values, never
/// the owner. If the owner is gone by then, the code after the co_await does not run.
template <std::invocable Work>
QCoro::Task<std::invoke_result_t<Work>> background(QPointer<const QObject> owner, Work work)
{
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        // Through a watcher, so that even the quickest work resumes from the event loop rather than at once.
        QFutureWatcher<void> watcher;
        watcher.setFuture(QtConcurrent::run(&backgroundPool(), RaceDetector::Handed([&work]() noexcept { work(); })));
        co_await qCoro(&watcher, &QFutureWatcherBase::finished);
        RaceDetector::takeOver();
        if (!owner)
            throw OwnerGone();
    } else {
        std::optional<Result> result;
        co_await background(owner, [&] { result.emplace(work()); });
        co_return std::move(*result);
    }
}

/// Resumes once `duration` has passed on the monotonic clock, never sooner, or as soon as `stop` is requested, on the
/// same terms as background(). False when it was stopped.
QCoro::Task<bool> delay(QPointer<const QObject> owner, std::chrono::milliseconds duration, std::stop_token stop = {});
