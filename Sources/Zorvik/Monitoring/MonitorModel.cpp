#include "Zorvik/Monitoring/MonitorModel.h"

#include "ZorvikCore/Monitoring/PerformanceMonitor.h"
#include "ZorvikCore/Tasks/Background.h"

QCoro::Task<> MonitorModel::takeSnapshot()
{
    const SystemSnapshot snapshot = co_await background(this, PerformanceMonitor::snapshot);
    m_hasSnapshot = true;
    m_freeDisk = snapshot.freeDisk;
    m_processes.setRows(ProcessRow::listOf(snapshot.topByMemory()));
    Q_EMIT snapshotChanged();
}
