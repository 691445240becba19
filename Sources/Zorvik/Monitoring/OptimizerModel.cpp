#include "Zorvik/Monitoring/OptimizerModel.h"

#include "ZorvikCore/Assistant/AIAdvisor.h"
#include "ZorvikCore/Tasks/Background.h"

using namespace std::chrono_literals;

namespace {

constexpr auto timeToQuit = 1500ms;

} // namespace

OptimizerModel::OptimizerModel(QObject *parent, Reader read)
    : QObject(parent)
    , m_read(std::move(read))
{
}

QmlTask OptimizerModel::refresh()
{
    const qint64 number = ++m_startedRefresh;
    auto reading = co_await background(this, [read = m_read] { return std::pair{read(), QuittableApps::read()}; });
    if (number < m_shownRefresh)
        co_return;

    m_shownRefresh = number;
    std::tie(m_snapshot, m_apps) = std::move(reading);
    m_processes.setRows(ProcessRow::listOf(m_snapshot->topByMemory(), m_apps.pids()));
    Q_EMIT snapshotChanged();
}

QmlTask OptimizerModel::analyze()
{
    if (std::exchange(m_isThinking, true))
        co_return;
    m_advice.clear();
    m_error.clear();
    Q_EMIT analysisChanged();

    co_await refresh();
    const QStringList actions = m_snapshot->safeActions(m_apps.pids());
    if (const auto answer = co_await background(this, [actions] { return AIAdvisor::advice(actions); })) {
        m_advice = *answer;
    } else {
        m_advice = "• " + actions.join("\n• ");
        m_error = answer.error();
    }
    m_isThinking = false;
    Q_EMIT analysisChanged();
}

void OptimizerModel::askToQuit(int pid)
{
    m_appToQuit = m_apps.quittableApp(pid);
    Q_EMIT appToQuitChanged();
}

void OptimizerModel::cancelQuit()
{
    m_appToQuit.reset();
    Q_EMIT appToQuitChanged();
}

QmlTask OptimizerModel::confirmQuit()
{
    const std::optional<UserProcess> app = m_appToQuit;
    cancelQuit();
    if (!app)
        co_return;

    co_await background(this, [app] { app->quit(); });
    co_await delay(this, timeToQuit);
    co_await refresh();
}
