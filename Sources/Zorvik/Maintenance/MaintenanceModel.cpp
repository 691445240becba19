#include "Zorvik/Maintenance/MaintenanceModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Assistant/AIAdvisor.h"
#include "ZorvikCore/Maintenance/MaintenanceRunner.h"
#include "ZorvikCore/Monitoring/BatteryInfo.h"
#include "ZorvikCore/Monitoring/PerformanceMonitor.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/UserInput.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

namespace {

constexpr auto reportKey = "maintenanceReport";
constexpr auto keepsAwakeKey = "keepAwakeAtNight";
constexpr qsizetype reportLength = 30;

} // namespace

MaintenanceModel::MaintenanceModel(Settings &store, Clock clock, const Path &root)
    : m_store(store)
    , m_clock(std::move(clock))
    , m_root(root)
    , m_report(store.list<QString>(reportKey).value_or(QStringList()))
    , m_keepsAwake(store.get<bool>(keepsAwakeKey).value_or(true))
{
    const auto stored = store.record(key, Schedules::decode);
    m_settings = stored.value_or(SchedulePolicy::defaultSettings(now()));
    if (!stored)
        save();

    for (const auto signal :
         {&MaintenanceModel::settingsChanged, &MaintenanceModel::isWorkingChanged, &MaintenanceModel::loadChanged})
        connect(this, signal, this, &MaintenanceModel::statusChanged);
}

QCoro::Task<> MaintenanceModel::measure()
{
    if (!m_sampler) {
        m_sampler.emplace(m_root).sample();
        co_return;
    }
    const ResourceSample sample = m_sampler->sample();
    // A user whose idle time cannot be read may well be typing.
    const auto idle = co_await background(this, [] { return UserInput::idleTime().value_or(0ms); });
    co_await tick({sample.cpu, sample.pressure, idle});
}

QCoro::Task<> MaintenanceModel::tick(SystemLoad load)
{
    const Date date = now();
    m_load = load;
    Q_EMIT loadChanged();

    if (auto due = SchedulePolicy::tasksToRun(m_settings, load, m_calm.add(load, date), date); !due.empty())
        co_await run(std::move(due));
    co_await updateWakeLock();
}

QCoro::Task<> MaintenanceModel::run(std::vector<MaintenanceTask> tasks)
{
    if (m_isWorking)
        co_return;
    assign(m_isWorking, true, this, &MaintenanceModel::isWorkingChanged);

    QStringList lines;
    for (const MaintenanceTask task : tasks) {
        lines.append(co_await (task == MaintenanceTask::HealthCheck ? healthCheck() : clean(task)));

        // Read only now, so that what the user changed meanwhile survives.
        TaskSetting finished = setting(task);
        finished.lastRun = now();
        setSetting(task, finished);
    }
    addToReport(lines);
    assign(m_isWorking, false, this, &MaintenanceModel::isWorkingChanged);
}

QCoro::Task<QString> MaintenanceModel::clean(MaintenanceTask task)
{
    const RemovalResult result = co_await background(
        this, [task] { return MaintenanceRunner(Places::userHome(), Places::temporaryFolder()).run(task); });
    co_return L10n::tr("%@: %lld elementos (%@) a la Papelera.", MaintenanceTasks::title(task), result.removed.size(),
                       Format::fileSize(result.freedBytes()));
}

QCoro::Task<QString> MaintenanceModel::healthCheck()
{
    const QStringList actions =
        co_await background(this, [] { return PerformanceMonitor::snapshot().safeActions({}); });
    const auto answer = co_await background(this, [actions] { return AIAdvisor::advice(actions); });
    m_advice = answer.value_or("• " + actions.join("\n• "));
    m_isAdvicePlain = !answer;
    Q_EMIT adviceChanged();

    co_return actions.isEmpty() ? L10n::tr("Revisión de salud: todo bien.")
                                : L10n::tr("Revisión de salud: %lld recomendaciones.", actions.size());
}

void MaintenanceModel::addToReport(const QStringList &lines)
{
    const QString stamp = Format::date(now(), Format::DateStyle::Abbreviated, Format::TimeStyle::Shortened);
    QStringList report;
    for (const QString &line : lines)
        report.append(stamp + " · " + line);
    assign(m_report, (report + m_report).mid(0, reportLength), this, &MaintenanceModel::reportChanged);
    m_store.set(reportKey, m_report);
}

QCoro::Task<> MaintenanceModel::updateWakeLock()
{
    const auto isPluggedIn = [root = m_root] {
        return BatteryInfo::read(root).transform([](const BatteryInfo &battery) { return battery.pluggedIn; }) != false;
    };
    const bool isWanted =
        m_keepsAwake && SchedulePolicy::shouldStayAwake(m_settings, co_await background(this, isPluggedIn), now());

    if (!isWanted)
        m_wakeLock.reset();
    else if (!m_wakeLock)
        m_wakeLock =
            co_await background(this, [] { return WakeLock::take(L10n::tr("Mantenimiento nocturno de Zorvik")); });
}

QCoro::Task<> MaintenanceModel::perform(MaintenanceAction action)
{
    const bool hasSucceeded = co_await background(this, [action] { return MaintenanceActions::run(action); });
    const QString title = MaintenanceActions::title(action).toLower();
    assign(m_message, hasSucceeded ? "Listo: " + title + "." : L10n::tr("No se pudo completar: %@.", title), this,
           &MaintenanceModel::messageChanged);
}

TaskSetting MaintenanceModel::setting(MaintenanceTask task) const
{
    return m_settings.contains(task) ? m_settings.at(task) : TaskSetting();
}

void MaintenanceModel::setSetting(MaintenanceTask task, const TaskSetting &setting)
{
    m_settings[task] = setting;
    save();
    Q_EMIT settingsChanged();
}

std::vector<MaintenanceTask> MaintenanceModel::enabledTasks() const
{
    std::vector<MaintenanceTask> tasks;
    std::ranges::copy_if(MaintenanceTasks::allCases, std::back_inserter(tasks),
                         [this](MaintenanceTask task) { return setting(task).enabled; });
    return tasks;
}

void MaintenanceModel::save()
{
    m_store.set(key, Schedules::encode(m_settings));
}

QString MaintenanceModel::status() const
{
    if (m_isWorking)
        return L10n::tr("Haciendo mantenimiento…");
    if (enabledTasks().empty())
        return L10n::tr("Automático apagado");
    return SchedulePolicy::isNight(now()) ? L10n::tr("Es de noche: limpiará cuando la Mac esté tranquila")
                                          : L10n::tr("Esperando a la noche (después de las 11 p. m.)");
}

void MaintenanceModel::setKeepsAwake(bool on)
{
    m_store.set(keepsAwakeKey, on);
    assign(m_keepsAwake, on, this, &MaintenanceModel::keepsAwakeChanged);
}

void MaintenanceModel::setOpensAtLogin(bool on)
{
    const auto changed = on ? m_loginItem.enable(QCoreApplication::applicationFilePath()) : m_loginItem.disable();
    assign(m_message, changed ? QString() : L10n::tr("No se pudo cambiar: %@", changed.error()), this,
           &MaintenanceModel::messageChanged);
    assign(m_opensAtLogin, m_loginItem.isEnabled(), this, &MaintenanceModel::opensAtLoginChanged);
}
