#pragma once

#include "Support/Testing.h"

#include <QProcess>
#include <QUrl>

/// For tests that run on the network that Tests/Support/lan describes. They are skipped where it cannot be made.
class OnLan : public Test {
protected:
    void SetUp() override;

    /// Returns once the television has claimed its name.
    static void awaitAnnouncement();

    /// Sends so many bytes from this machine to the router, and returns when they have arrived.
    static void sendToRouter(qint64 bytes);
};

/// A Python program that listens on a free port of loopback and ends with the test. It runs from a copy of the
/// interpreter in the home, like a development server: the system's own programs cannot be closed.
class Server {
public:
    /// `script` finds the listening socket in `server`, and calls `ready()`, after which the constructor returns.
    explicit Server(const QByteArray &script = "ready()", const char *name = "dev server");
    ~Server();

    [[nodiscard]] qint32 pid() const { return m_pid; }
    [[nodiscard]] QString port() const { return m_port; }
    [[nodiscard]] bool isRunning();

    /// Lets the script go past one `input()`, and waits for its next `ready()`.
    void proceed();

private:
    QByteArray awaitReady();

    QProcess m_process;
    qint32 m_pid = 0;
    QString m_port;
};

/// `routes` is a Python dictionary from path to a function of the request, which gives a status, a body and perhaps
/// headers. `base` is the server's own address.
class WebServer : public Server {
public:
    explicit WebServer(const QByteArray &routes);

    [[nodiscard]] QUrl url(const QString &path) const { return {"http://127.0.0.1:" + port() + path}; }
};
