#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Cleaning/RecoveryHistory.h"

struct HistoryRow : RecoveryHistory::Record {
    Q_GADGET
    Q_PROPERTY(QString category MEMBER category)
    Q_PROPERTY(QString when READ when)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 bytes MEMBER bytes)

public:
    [[nodiscard]] QString when() const;
    [[nodiscard]] std::string key() const { return id.toRfc4122().toStdString(); }
};

struct AttemptRow : DeletionLog::Entry {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(bool hasFailed READ hasFailed)
    Q_PROPERTY(qint64 bytes MEMBER bytes)

public:
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool hasFailed() const { return failure.has_value(); }
    [[nodiscard]] std::string key() const { return id.toRfc4122().toStdString(); }
};

/// The history and this run's removal log, newest first, as they were when the screen appeared.
class LogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *records READ records CONSTANT)
    Q_PROPERTY(RowModel *entries READ entries CONSTANT)
    Q_PROPERTY(qint64 totalBytes MEMBER m_totalBytes CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit LogModel(QObject *parent = nullptr);

    /// Asks where, and saves the report there.
    Q_INVOKABLE QmlTask exportReport();

    /// The report covers the whole history as it is now.
    void saveReport(const Path &file);

    [[nodiscard]] KeyedList<HistoryRow> *records() { return &m_records; }
    [[nodiscard]] KeyedList<AttemptRow> *entries() { return &m_entries; }
    [[nodiscard]] QString message() const { return m_message; }

Q_SIGNALS:
    void messageChanged();

private:
    KeyedList<HistoryRow> m_records{this};
    KeyedList<AttemptRow> m_entries{this};
    qint64 m_totalBytes = 0;
    QString m_message;
};
