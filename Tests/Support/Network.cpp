#include "Support/Network.h"

#include <QCoreApplication>

#include <unistd.h>

void OnLan::SetUp()
{
    if (qEnvironmentVariableIsSet("ZORVIK_LAN"))
        return;
    if (!qEnvironmentVariableIsSet("ZORVIK_OWN_NETWORK")
        || QProcess::execute("unshare", {"--map-current-user", "--net", "--mount", "true"}) != 0)
        GTEST_SKIP() << "This system allows no namespaces.";

    // A process with threads cannot move there, so the test starts over.
    const TestInfo &test = *UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + '.' + test.name();
    const QByteArray lan = qgetenv("ZORVIK_BIN") + "/zorvik-lan";
    execl(lan, lan, qPrintable(QCoreApplication::applicationFilePath()), filter.c_str(), nullptr);
    FAIL() << "Cannot run " << lan.toStdString();
}

void OnLan::awaitAnnouncement()
{
    ASSERT_TRUE(eventually([] { return Home::shell("cat /run/lan.log").contains("successfully established"); }));
}

void OnLan::sendToRouter(qint64 bytes)
{
    Home::shell("$ZORVIK_BIN/zorvik-lan --send " + QByteArray::number(bytes));
}

Server::Server(const QByteArray &script, const char *name)
{
    const Path interpreter = Home::path(name);
    std::filesystem::copy_file("/usr/bin/python3", interpreter, std::filesystem::copy_options::skip_existing);
    const QByteArray prelude = "import signal, socket, sys\n"
                               "server = socket.create_server(('127.0.0.1', 0))\n"
                               "port = server.getsockname()[1]\n"
                               "def ready(): print(port, flush=True)\n";
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(displayPath(interpreter), {"-c", prelude + script + "\nsys.stdin.read()"});
    m_port = awaitReady();
    m_pid = qint32(m_process.processId());
}

Server::~Server()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool Server::isRunning()
{
    m_process.waitForFinished(0);
    return m_process.state() == QProcess::Running;
}

void Server::proceed()
{
    m_process.write("\n");
    awaitReady();
}

QByteArray Server::awaitReady()
{
    while (!m_process.canReadLine() && m_process.waitForReadyRead())
        continue;
    EXPECT_TRUE(m_process.canReadLine()) << "The server did not get ready.";
    return m_process.readLine().trimmed();
}

WebServer::WebServer(const QByteArray &routes)
    : Server("base = f'http://127.0.0.1:{port}'\nroutes = " + routes + R"(
import http.server, json, threading, time
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def do_GET(self):
        self.body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        status, body, *headers = routes[self.path](self)
        self.send_response(status)
        for name, value in {"Content-Length": len(body), **dict(headers)}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body if isinstance(body, bytes) else body.encode())
    do_POST = do_GET
    def log_message(self, *_): pass
web = http.server.ThreadingHTTPServer(None, Handler, False)
web.socket, web.handle_error = server, lambda *_: None
threading.Thread(target=web.serve_forever, daemon=True).start()
ready()
)")
{
}
