#pragma once

#include "Zorvik/Network/InspectionModel.h"
#include "Zorvik/Support/KeyedList.h"

struct PortRow : Connection {
    Q_GADGET
    Q_PROPERTY(QString rowId READ key)
    Q_PROPERTY(QString port MEMBER localPort)
    Q_PROPERTY(QString process MEMBER process)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(bool canClose READ canClose)

public:
    [[nodiscard]] QString caption() const { return "PID " + QString::number(pid) + " · " + localHost; }
    [[nodiscard]] bool canClose() const { return NetworkProcesses::canTerminate(*this); }
    [[nodiscard]] QString key() const { return id(); }
};

/// The servers of the local ports tab, and the closing of one: first politely, and by force only when confirmed again.
class NetworkPortsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InspectionModel *inspection READ inspection WRITE setInspection REQUIRED)
    Q_PROPERTY(RowModel *ports READ ports CONSTANT)
    Q_PROPERTY(bool isAsking READ isAsking NOTIFY questionChanged)
    Q_PROPERTY(bool asksToForce READ asksToForce NOTIFY questionChanged)
    Q_PROPERTY(QString warning READ warning NOTIFY questionChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void copyPort(const QString &port);
    Q_INVOKABLE void copyUrl(const QString &port);

    Q_INVOKABLE void askToClose(const QString &rowId);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void dismiss();

    [[nodiscard]] InspectionModel *inspection() const { return m_inspection; }
    void setInspection(InspectionModel *inspection);
    [[nodiscard]] KeyedList<PortRow> *ports() { return &m_ports; }
    [[nodiscard]] bool isAsking() const { return !m_questions.isEmpty(); }
    [[nodiscard]] bool asksToForce() const { return isAsking() && m_questions.first().force; }
    [[nodiscard]] QString warning() const;
    [[nodiscard]] QString message() const { return m_message; }

Q_SIGNALS:
    void questionChanged();
    void messageChanged();

private:
    struct Question {
        Connection port;
        bool force = false;
    };

    void refresh();
    void ask(Question question);
    QCoro::Task<> close(Question confirmed);
    void setMessage(const QString &message);

    InspectionModel *m_inspection = nullptr;
    KeyedList<PortRow> m_ports{this};
    /// The first is on screen. One that comes up meanwhile waits, so that a click never answers what was not read.
    QList<Question> m_questions;
    QString m_message;
};
