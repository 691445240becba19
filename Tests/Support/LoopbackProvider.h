#pragma once

#include "ZorvikCore/Contacts/Direct/DirectAccount.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QThread>
#include <QUrlQuery>

#include <functional>

/// Google and Microsoft, on loopback. It holds the sign-in to the standard, and changes the refresh token at every use.
/// Set its members before the requests that read them: it answers on a thread of its own.
class LoopbackProvider {
public:
    static constexpr auto clientID = "client+1";
    static constexpr auto clientSecret = "s3cret&=é";

    LoopbackProvider();
    ~LoopbackProvider();

    [[nodiscard]] QString address() const;
    [[nodiscard]] std::function<DirectProvider(DirectAccount)> providers() const;

    /// What the user does on the sign-in page, after which the browser goes back to Zorvik.
    void consent(const QUrl &page);

    /// By the path and query of their request, for the holder of the latest access token. Any other gets a 401.
    std::map<QString, QJsonObject> pages;
    /// Like pages, but sent as they stand, which need not be JSON.
    std::map<QString, QByteArray> bodies;

    int tokenLifetime = 3600;
    bool grantsRefreshToken = true;
    std::function<void()> beforeGranting = [] {};

    std::vector<QUrlQuery> tokenRequests;

private:
    void serve(QTcpSocket &socket);
    [[nodiscard]] QJsonObject grant(const QUrlQuery &form);

    QThread m_thread;
    QTcpServer *m_server = new QTcpServer;
    quint16 m_port = 0;
    QUrlQuery m_signIn;
    int m_grants = 0;
};

/// The page that a browser is shown at that address.
QByteArray browse(const QString &address);
