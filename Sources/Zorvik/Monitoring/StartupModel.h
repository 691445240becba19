#pragma once

#include "Zorvik/Shell/Confirmation.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Monitoring/StartupScanner.h"

struct AgentRow : StartupItem {
    Q_GADGET
    Q_PROPERTY(Location file READ file)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString detail READ detail)
    Q_PROPERTY(bool removable MEMBER removable)

public:
    [[nodiscard]] Location file() const { return {plist}; }

    /// When it starts, and what.
    [[nodiscard]] QString detail() const;
    [[nodiscard]] const std::string &key() const { return plist.native(); }
};

/// The launch agents, read afresh each time the screen is shown, and the removal of one of the user's own.
class StartupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *userAgents READ userAgents CONSTANT)
    Q_PROPERTY(RowModel *machineAgents READ machineAgents CONSTANT)
    Q_PROPERTY(Confirmation *confirmation MEMBER confirmation CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit StartupModel(QObject *parent = nullptr, const Path &systemFolder = "/Library/LaunchAgents");

    Q_INVOKABLE QmlTask load();
    Q_INVOKABLE void askToRemove(const Location &file);

    [[nodiscard]] KeyedList<AgentRow> *userAgents() { return &m_userAgents; }
    [[nodiscard]] KeyedList<AgentRow> *machineAgents() { return &m_machineAgents; }
    [[nodiscard]] QString message() const { return m_message; }

    Confirmation *const confirmation = new Confirmation(this);

Q_SIGNALS:
    void messageChanged();

private:
    QCoro::Task<> remove(Path plist);

    StartupScanner m_scanner;
    KeyedList<AgentRow> m_userAgents{this};
    KeyedList<AgentRow> m_machineAgents{this};
    QString m_message;
};
