#pragma once

#include "Zorvik/Maintenance/MaintenanceModel.h"
#include "Zorvik/Support/KeyedList.h"

struct TaskRow {
    Q_GADGET
    Q_PROPERTY(int task READ key)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString explanation READ explanation)
    Q_PROPERTY(bool isOn READ isOn)
    Q_PROPERTY(int frequency READ frequency)

public:
    MaintenanceTask task{};
    TaskSetting setting;

    [[nodiscard]] int key() const { return std::to_underlying(task); }
    [[nodiscard]] QString title() const { return MaintenanceTasks::title(task); }
    [[nodiscard]] QString explanation() const { return MaintenanceTasks::explanation(task); }
    [[nodiscard]] bool isOn() const { return setting.enabled; }
    [[nodiscard]] int frequency() const { return std::to_underlying(setting.frequency); }

    bool operator==(const TaskRow &) const = default;
};

/// The maintenance model as its screen shows and edits it. It goes with the screen; what it starts goes on.
class MaintenanceForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MaintenanceModel *model READ model WRITE setModel NOTIFY changed REQUIRED)
    Q_PROPERTY(RowModel *tasks READ tasks CONSTANT)
    /// Each is `{ label, value }`.
    Q_PROPERTY(QVariantList frequencies READ frequencies CONSTANT)
    /// Each is `{ title, explanation, value }`.
    Q_PROPERTY(QVariantList tools READ tools CONSTANT)
    Q_PROPERTY(QStringList enabledTitles MEMBER m_enabledTitles NOTIFY changed)
    /// Empty until the first load has been measured.
    Q_PROPERTY(QString loadLine MEMBER m_loadLine NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] MaintenanceModel *model() const { return m_model; }
    void setModel(MaintenanceModel *model);

    [[nodiscard]] RowModel *tasks() { return &m_tasks; }
    [[nodiscard]] static QVariantList frequencies();
    [[nodiscard]] static QVariantList tools();

    /// A task that is switched on is due at once.
    Q_INVOKABLE void setEnabled(int task, bool on);
    Q_INVOKABLE void setFrequency(int task, int frequency);

    Q_INVOKABLE QmlTask runEnabled() { return m_model->run(m_model->enabledTasks()); }
    Q_INVOKABLE QmlTask perform(int tool) { return m_model->perform(MaintenanceActions::allCases.at(tool)); }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    MaintenanceModel *m_model = nullptr;
    KeyedList<TaskRow> m_tasks{this};
    QStringList m_enabledTitles;
    QString m_loadLine;
};
