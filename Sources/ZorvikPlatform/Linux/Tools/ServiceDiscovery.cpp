#include "ZorvikPlatform/Linux/Tools/ServiceDiscovery.h"

#include "ZorvikPlatform/Linux/BlockingLoop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr auto avahi = "org.freedesktop.Avahi";
constexpr auto browserInterface = "org.freedesktop.Avahi.ServiceBrowser";
constexpr int anyInterface = -1;
constexpr int ipv4 = 0;
constexpr uint noFlags = 0;

/// The reply's values; nothing after an error.
std::optional<QVariantList> ask(const QString &object, const QString &interface, const QString &method,
                                const QVariantList &arguments, std::chrono::milliseconds timeout)
{
    QDBusMessage question = QDBusMessage::createMethodCall(avahi, object, interface, method);
    question.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(question, QDBus::Block, int(timeout.count()));
    return reply.type() == QDBusMessage::ReplyMessage ? std::optional(reply.arguments()) : std::nullopt;
}

/// Announced text must not be able to add a line to the output.
QByteArray oneLine(QByteArray text)
{
    return text.replace('\n', ' ');
}

class BrowseLog : public QObject {
    Q_OBJECT

public:
    QByteArray output = "Timestamp  A/R  Flags  if  Domain  Service Type  Instance Name\n";

public Q_SLOTS:
    void add(int interface, int, const QString &name, const QString &type)
    {
        output += QTime::currentTime().toString("H:mm:ss.zzz").toLatin1() + "  Add  2  " + QByteArray::number(interface)
            + "  local.  " + type.toUtf8() + ".  " + oneLine(name.toUtf8()) + '\n';
    }
};

/// Like the real tool, it goes on until it is ended.
std::optional<ToolResult> browse(const QString &type, const QString &domain, std::chrono::milliseconds timeout,
                                 const std::stop_token &stop)
{
    const auto prepared = ask("/", "org.freedesktop.Avahi.Server2", "ServiceBrowserPrepare",
                              {anyInterface, ipv4, type, domain, noFlags}, timeout);
    if (!prepared)
        return std::nullopt;
    const QString browser = prepared->value(0).value<QDBusObjectPath>().path();

    BlockingLoop loop;
    BrowseLog log;
    QDBusConnection::systemBus().connect(avahi, browser, browserInterface, "ItemNew", &log,
                                         SLOT(add(int, int, QString, QString)));
    if (ask(browser, browserInterface, "Start", {}, timeout))
        loop.run(timeout, stop);
    ask(browser, browserInterface, "Free", {}, timeout);
    return ToolResult{.output = log.output, .status = SIGTERM};
}

std::optional<ToolResult> lookUp(const QString &name, const QString &type, const QString &domain,
                                 std::chrono::milliseconds timeout)
{
    enum Field { Host = 5, Port = 8, Txt = 9 };
    const auto service = ask("/", "org.freedesktop.Avahi.Server", "ResolveService",
                             {anyInterface, ipv4, name, type, domain, ipv4, noFlags}, timeout);
    if (!service)
        return std::nullopt;

    QByteArray output = oneLine((name + '.' + type + '.' + domain + " can be reached at "
                                 + service->value(Host).toString() + ".:" + service->value(Port).toString())
                                    .toUtf8())
        + '\n';
    for (const QByteArray &entry : qdbus_cast<QByteArrayList>(service->value(Txt)))
        output += ' ' + oneLine(entry).replace(' ', "\\ ");
    return ToolResult{.output = output + '\n'};
}

} // namespace

std::optional<ToolResult> Tools::dnsSd(const ToolCall &call)
{
    QStringList arguments;
    for (const std::string &argument : call.arguments)
        arguments.append(QString::fromStdString(argument));
    const auto timeout = call.timeout.value_or(5s);

    if (arguments.size() == 3 && arguments[0] == "-B")
        return browse(arguments[1], arguments[2], timeout, call.stop);
    if (arguments.size() == 4 && arguments[0] == "-L" && !arguments[1].startsWith(u'-'))
        return lookUp(arguments[1], arguments[2], arguments[3], timeout);
    if (arguments.size() == 5 && arguments[0] == "-L" && arguments[1] == "--")
        return lookUp(arguments[2], arguments[3], arguments[4], timeout);
    return ToolResult{.status = 1};
}

#include "ServiceDiscovery.moc"
