#include "Zorvik/Maintenance/MaintenanceForm.h"

namespace {

QString describe(const SystemLoad &load)
{
    return L10n::tr("Procesador %lld %% · Memoria %@ · %@", qint64(load.cpu * 100),
                    L10n::tr(rawValue(load.pressure)).toLower(),
                    L10n::tr(load.isCalm() ? "Mac tranquila" : "Mac ocupada"));
}

} // namespace

void MaintenanceForm::setModel(MaintenanceModel *model)
{
    if (std::exchange(m_model, model) == model || !model)
        return;
    connect(model, &MaintenanceModel::settingsChanged, this, &MaintenanceForm::refresh);
    connect(model, &MaintenanceModel::loadChanged, this, &MaintenanceForm::refresh);
    refresh();
}

QVariantList MaintenanceForm::frequencies()
{
    QVariantList options;
    for (const Frequency frequency : Frequencies::allCases)
        options.append(QVariantMap{{"label", L10n::tr(Frequencies::rawValue(frequency))}, {"value", int(frequency)}});
    return options;
}

QVariantList MaintenanceForm::tools()
{
    QVariantList tools;
    for (const MaintenanceAction action : MaintenanceActions::allCases) {
        tools.append(QVariantMap{{"title", MaintenanceActions::title(action)},
                                 {"explanation", MaintenanceActions::explanation(action)},
                                 {"value", int(action)}});
    }
    return tools;
}

void MaintenanceForm::setEnabled(int task, bool on)
{
    const MaintenanceTask chosen = MaintenanceTasks::allCases.at(task);
    TaskSetting setting = m_model->setting(chosen);
    setting.enabled = on;
    m_model->setSetting(chosen, on ? TaskSetting::dueAt(m_model->now(), setting.frequency) : setting);
}

void MaintenanceForm::setFrequency(int task, int frequency)
{
    const MaintenanceTask chosen = MaintenanceTasks::allCases.at(task);
    TaskSetting setting = m_model->setting(chosen);
    setting.frequency = Frequencies::allCases.at(frequency);
    m_model->setSetting(chosen, setting);
}

void MaintenanceForm::refresh()
{
    std::vector<TaskRow> rows;
    rows.reserve(MaintenanceTasks::allCases.size());
    for (const MaintenanceTask task : MaintenanceTasks::allCases)
        rows.push_back({task, m_model->setting(task)});
    m_tasks.setRows(std::move(rows));

    m_enabledTitles.clear();
    for (const MaintenanceTask task : m_model->enabledTasks())
        m_enabledTitles.append(MaintenanceTasks::title(task));
    m_loadLine = m_model->load().transform(describe).value_or(QString());
    Q_EMIT changed();
}
