#pragma once

#include "Zorvik/Monitoring/LoadModel.h"
#include "Zorvik/Monitoring/ProcessRow.h"
#include "Zorvik/Support/KeyedList.h"

/// The state of the live monitor, which lasts as long as the screen. The process table is the costly reading, so it is
/// taken at every third tick, and in a loop of its own, so that the meters never wait for it.
class MonitorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadModel *load MEMBER load CONSTANT)
    Q_PROPERTY(Loop *snapshots MEMBER snapshots CONSTANT)
    Q_PROPERTY(bool hasSnapshot MEMBER m_hasSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 freeDisk MEMBER m_freeDisk NOTIFY snapshotChanged)
    Q_PROPERTY(RowModel *processes READ processes CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] KeyedList<ProcessRow> *processes() { return &m_processes; }

    LoadModel *const load = new LoadModel(this);
    Loop *const snapshots = new Loop(3 * LoadModel::tick, [this](std::stop_token) { return takeSnapshot(); }, this);

Q_SIGNALS:
    void snapshotChanged();

private:
    QCoro::Task<> takeSnapshot();

    bool m_hasSnapshot = false;
    qint64 m_freeDisk = 0;
    KeyedList<ProcessRow> m_processes{this};
};
