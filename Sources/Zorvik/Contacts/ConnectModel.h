#pragma once

#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Contacts/Direct/DirectAccountAuth.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The connect sheet. Nothing that was typed into it outlives it.
class ConnectModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The direct accounts' model owns it")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY accountChanged)
    Q_PROPERTY(QString title READ title NOTIFY accountChanged)
    Q_PROPERTY(QString instructions READ instructions NOTIFY accountChanged)
    Q_PROPERTY(QUrl consolePage READ consolePage NOTIFY accountChanged)
    Q_PROPERTY(bool needsSecret READ needsSecret NOTIFY accountChanged)
    Q_PROPERTY(QString clientID MEMBER m_clientID NOTIFY changed)
    Q_PROPERTY(QString clientSecret MEMBER m_clientSecret NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)
    Q_PROPERTY(bool isSigningIn READ isSigningIn NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    /// What follows a sign-in that succeeded. The sheet stays open until it is over.
    using Sequel = std::function<QCoro::Task<>(DirectAccount)>;

    ConnectModel(DirectAccountAuth &auth, Sequel sequel, QObject *parent);
    ~ConnectModel() override;

    void open(DirectAccount account);

    /// Cancels a sign-in that is under way, without waiting for it.
    Q_INVOKABLE void close();
    Q_INVOKABLE QmlTask signIn();

    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] QString title() const { return m_auth.provider(m_account).title; }
    [[nodiscard]] QString instructions() const;
    [[nodiscard]] QUrl consolePage() const { return m_auth.provider(m_account).console; }
    [[nodiscard]] bool needsSecret() const { return m_auth.provider(m_account).needsSecret; }
    [[nodiscard]] bool canSignIn() const;
    [[nodiscard]] bool isSigningIn() const { return m_task.has_value(); }
    [[nodiscard]] QString failure() const { return m_failure; }

Q_SIGNALS:
    void accountChanged();
    void changed();
    void pageRequested(const QUrl &page);

private:
    DirectAccountAuth &m_auth;
    Sequel m_sequel;
    bool m_isOpen = false;
    DirectAccount m_account = DirectAccount::Google;
    QString m_clientID;
    QString m_clientSecret;
    QString m_failure;
    std::optional<std::stop_source> m_task;
};
