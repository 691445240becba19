#pragma once

#include "Zorvik/Monitoring/ProcessRow.h"
#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Monitoring/PerformanceMonitor.h"
#include "ZorvikCore/Monitoring/QuittableApps.h"

/// The latest snapshot, the advice that was given for one, and the quitting of an application.
class OptimizerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's content owns it")
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 usedMemory READ usedMemory NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 totalMemory READ totalMemory NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 usedDisk READ usedDisk NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 totalDisk READ totalDisk NOTIFY snapshotChanged)
    Q_PROPERTY(QStringList findings READ findings NOTIFY snapshotChanged)
    Q_PROPERTY(RowModel *processes READ processes CONSTANT)
    Q_PROPERTY(bool isThinking READ isThinking NOTIFY analysisChanged)
    Q_PROPERTY(QString advice READ advice NOTIFY analysisChanged)
    Q_PROPERTY(QString error READ error NOTIFY analysisChanged)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY appToQuitChanged)
    Q_PROPERTY(QString appToQuit READ appToQuit NOTIFY appToQuitChanged)

public:
    using Reader = std::function<SystemSnapshot()>;

    explicit OptimizerModel(QObject *parent = nullptr, Reader read = PerformanceMonitor::snapshot);

    /// Leaves the advice as it is.
    Q_INVOKABLE QmlTask refresh();

    /// When the advisor fails, the advice is the bare list of actions, in plain text, and the error says why.
    Q_INVOKABLE QmlTask analyze();

    Q_INVOKABLE void askToQuit(int pid);
    Q_INVOKABLE void cancelQuit();
    Q_INVOKABLE QmlTask confirmQuit();

    [[nodiscard]] const std::optional<SystemSnapshot> &snapshot() const { return m_snapshot; }
    [[nodiscard]] bool hasSnapshot() const { return m_snapshot.has_value(); }
    [[nodiscard]] qint64 usedMemory() const { return m_snapshot ? m_snapshot->usedMemory : 0; }
    [[nodiscard]] qint64 totalMemory() const { return m_snapshot ? m_snapshot->totalMemory : 0; }
    [[nodiscard]] qint64 usedDisk() const { return m_snapshot ? m_snapshot->totalDisk - m_snapshot->freeDisk : 0; }
    [[nodiscard]] qint64 totalDisk() const { return m_snapshot ? m_snapshot->totalDisk : 0; }
    [[nodiscard]] QStringList findings() const { return m_snapshot ? m_snapshot->findings() : QStringList(); }
    [[nodiscard]] KeyedList<ProcessRow> *processes() { return &m_processes; }
    [[nodiscard]] bool isThinking() const { return m_isThinking; }
    [[nodiscard]] QString advice() const { return m_advice; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool isConfirming() const { return m_appToQuit.has_value(); }
    [[nodiscard]] QString appToQuit() const { return m_appToQuit ? m_appToQuit->name() : QString(); }

Q_SIGNALS:
    void snapshotChanged();
    void analysisChanged();
    void appToQuitChanged();

private:
    Reader m_read;
    qint64 m_startedRefresh = 0;
    qint64 m_shownRefresh = 0;
    std::optional<SystemSnapshot> m_snapshot;
    QuittableApps m_apps;
    KeyedList<ProcessRow> m_processes{this};

    bool m_isThinking = false;
    QString m_advice;
    QString m_error;
    std::optional<UserProcess> m_appToQuit;
};
