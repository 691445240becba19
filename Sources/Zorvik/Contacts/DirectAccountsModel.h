#pragma once

#include "Zorvik/Contacts/ConnectModel.h"
#include "Zorvik/Support/KeyedList.h"

#include <set>

class ContactCleanerModel;

struct DirectAccountEntry {
    Q_GADGET
    Q_PROPERTY(int accountID READ key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isConnected MEMBER isConnected)

public:
    DirectAccount account;
    QString title;
    bool isConnected = false;

    [[nodiscard]] int key() const { return std::to_underlying(account); }
    bool operator==(const DirectAccountEntry &) const = default;
};

/// Which accounts are connected directly, and connecting and disconnecting them.
class DirectAccountsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The contacts model owns it")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString keyringProblem READ keyringProblem NOTIFY keyringProblemChanged)
    Q_PROPERTY(ConnectModel *setting MEMBER setting CONSTANT)

public:
    DirectAccountsModel(ContactCleanerModel &cleaner, DirectAccountAuth &auth);

    /// Asks the keyring, until it has once answered.
    QCoro::Task<> load();

    Q_INVOKABLE void setUp(int accountID);
    Q_INVOKABLE QmlTask disconnectAccount(int accountID);

    [[nodiscard]] const std::set<DirectAccount> &connected() const { return m_connected; }
    [[nodiscard]] KeyedList<DirectAccountEntry> *rows() { return &m_rows; }
    [[nodiscard]] QString keyringProblem() const { return m_keyringProblem; }

    ConnectModel *const setting;

Q_SIGNALS:
    void keyringProblemChanged();

private:
    QCoro::Task<> add(DirectAccount account);
    void publish(const QString &keyringProblem = {});

    ContactCleanerModel &m_cleaner;
    DirectAccountAuth &m_auth;
    std::set<DirectAccount> m_connected;
    bool m_isLoaded = false;
    QString m_keyringProblem;
    KeyedList<DirectAccountEntry> m_rows{this};
};
