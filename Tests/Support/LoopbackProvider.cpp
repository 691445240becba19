#include "Support/LoopbackProvider.h"

#include "Support/Testing.h"
#include "ZorvikPlatform/Http.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>

LoopbackProvider::LoopbackProvider()
{
    EXPECT_TRUE(m_server->listen(QHostAddress::LocalHost));
    m_port = m_server->serverPort();
    m_server->moveToThread(&m_thread);
    QObject::connect(m_server, &QTcpServer::newConnection, m_server,
                     [this] { serve(*m_server->nextPendingConnection()); });
    QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.start();
}

LoopbackProvider::~LoopbackProvider()
{
    m_thread.quit();
    m_thread.wait();
}

QString LoopbackProvider::address() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

std::function<DirectProvider(DirectAccount)> LoopbackProvider::providers() const
{
    return [address = address()](DirectAccount account) {
        DirectProvider provider = DirectProvider::published(account);
        for (QUrl *url : {&provider.authorizationEndpoint, &provider.tokenEndpoint, &provider.contactsService})
            *url = address + url->path();
        return provider;
    };
}

void LoopbackProvider::consent(const QUrl &page)
{
    m_signIn = QUrlQuery(page);
    const QString back = m_signIn.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    EXPECT_THAT(browse(back + "/?code=4%2Fok&state=" + m_signIn.queryItemValue("state")).toStdString(),
                HasSubstr("Listo."));
}

void LoopbackProvider::serve(QTcpSocket &socket)
{
    QString head;
    while (!head.endsWith("\r\n\r\n") && (socket.canReadLine() || socket.waitForReadyRead()))
        head += socket.readLine();
    const auto field = [&head](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(head).captured(1);
    };
    while (socket.bytesAvailable() < field(R"(Content-Length: (\d+))").toInt() && socket.waitForReadyRead()) {
    }

    const QString target = field(R"(^\w+ (\S+))");
    const bool isHolder = field(R"(Authorization: Bearer (\S+))") == "access-" + QString::number(m_grants);
    QJsonObject reply = {{"error", "unauthorized"}};
    if (head.startsWith("POST") && target.endsWith("/token") && head.contains("application/x-www-form-urlencoded"))
        reply = grant(QUrlQuery(QString(socket.readAll()).replace('+', ' ')));
    else if (isHolder && pages.contains(target))
        reply = pages[target];
    const bool isRaw = isHolder && !pages.contains(target) && bodies.contains(target);

    const QByteArray body = isRaw ? bodies[target] : QJsonDocument(reply).toJson();
    socket.write((!isRaw && reply.contains("error") ? "HTTP/1.1 401 Unauthorized" : "HTTP/1.1 200 OK")
                 + ("\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body));
    socket.disconnectFromHost();
}

QJsonObject LoopbackProvider::grant(const QUrlQuery &form)
{
    tokenRequests.push_back(form);
    beforeGranting();
    const auto sent = [&](const QString &name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
    const auto asked = [&](const QString &name) { return m_signIn.queryItemValue(name, QUrl::FullyDecoded); };

    const QByteArray proof = QCryptographicHash::hash(sent("code_verifier").toUtf8(), QCryptographicHash::Sha256)
                                 .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const bool hasCode = sent("grant_type") == "authorization_code" && sent("code") == "4/ok"
        && sent("redirect_uri") == asked("redirect_uri") && asked("code_challenge_method") == "S256"
        && asked("code_challenge") == proof;
    const bool hasToken =
        sent("grant_type") == "refresh_token" && sent("refresh_token") == "refresh-" + QString::number(m_grants);
    const bool isClient =
        sent("client_id") == clientID && (!form.hasQueryItem("client_secret") || sent("client_secret") == clientSecret);
    if (!isClient || !(hasCode || hasToken))
        return {{"error", "invalid_grant"}, {"error_description", "Bad credentials"}};

    const QString number = QString::number(++m_grants);
    QJsonObject reply = {{"access_token", "access-" + number}, {"expires_in", tokenLifetime}};
    if (grantsRefreshToken)
        reply["refresh_token"] = "refresh-" + number;
    return reply;
}

QByteArray browse(const QString &address)
{
    // A browser takes localhost for loopback by itself, as the resolver may not know the name.
    QUrl url(address);
    if (url.host() == "localhost")
        url.setHost("127.0.0.1");
    const auto response = Http::send({.url = url});
    return response ? response->body : response.error().toUtf8();
}
