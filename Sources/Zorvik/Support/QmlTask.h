#pragma once

#include <QCoroTask>

/// What an asynchronous operation returns when a view may start it too. C++ awaits it like any task; QML ignores it,
/// and the work goes on in the model whatever becomes of the view.
class QmlTask {
public:
    /// Lets a coroutine be declared as returning a QmlTask.
    using promise_type = QCoro::Task<>::promise_type;

    QmlTask() = default;
    QmlTask(QCoro::Task<> task)
        : m_task(std::make_shared<QCoro::Task<>>(std::move(task)))
    {
    }

    auto operator co_await() const noexcept { return m_task->operator co_await(); }
    [[nodiscard]] bool isReady() const { return m_task->isReady(); }

private:
    std::shared_ptr<QCoro::Task<>> m_task; ///< Shared, because QML copies what a call returns.
};
