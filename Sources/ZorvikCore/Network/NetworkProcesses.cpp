#include "ZorvikCore/Network/NetworkProcesses.h"

#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Numbers.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/UserProcess.h"

#include <QCoreApplication>
#include <QSet>

#include <set>

using namespace std::chrono_literals;

namespace {

constexpr std::string_view systemFolders[] = {"/System/", "/usr/libexec/", "/usr/sbin/",     "/usr/bin/",
                                              "/sbin/",   "/bin/",         "/Library/Apple/"};

std::optional<Command::Result> listSockets()
{
    return Command::run("/usr/sbin/lsof", {"+c", "0", "-nP", "-i", "-F", "pcuPTn"}, 15s);
}

bool listensAs(const Connection &port, const Connection &other)
{
    return other.isListening() && other.pid == port.pid && other.localPort == port.localPort;
}

/// "[::1]:631" gives "::1" and "631".
std::optional<std::pair<QString, QString>> split(QStringView end)
{
    const qsizetype colon = end.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return std::pair(trimmed(end.first(colon), u"[]").toString(), end.sliced(colon + 1).toString());
}

/// `socket` with the ends that "local->remote" names.
std::optional<Connection> withEnds(Connection socket, QStringView name)
{
    const QList<QStringView> ends = name.split(u"->");
    const auto local = split(ends[0]);
    if (!local)
        return std::nullopt;
    std::tie(socket.localHost, socket.localPort) = *local;
    if (const auto remote = split(ends.value(1)))
        std::tie(socket.remoteHost, socket.remotePort) = *remote;
    return socket;
}

} // namespace

std::vector<ProcessTraffic> NetworkProcesses::traffic()
{
    return parseTraffic(
        Command::output("/usr/bin/nettop", {"-P", "-n", "-x", "-L", "1", "-J", "bytes_in,bytes_out"}, 15s));
}

std::vector<Connection> NetworkProcesses::connections()
{
    const auto result = listSockets();
    return result ? parseConnections(result->output) : std::vector<Connection>();
}

std::vector<Connection> NetworkProcesses::listeningPorts(const std::vector<Connection> &connections)
{
    std::vector<Connection> ports;
    std::set<std::pair<qint32, QString>> seen;
    for (const Connection &connection : connections) {
        if (connection.isListening() && seen.emplace(connection.pid, connection.localPort).second)
            ports.push_back(connection);
    }
    std::ranges::stable_sort(ports, {}, [](const Connection &port) { return port.localPort.toInt(); });
    return ports;
}

std::optional<bool> NetworkProcesses::isStillListening(const Connection &port)
{
    // Status 1 is how the tool says that there are no sockets at all.
    const auto result = listSockets();
    if (!result || result->status > 1)
        return std::nullopt;
    return std::ranges::any_of(parseConnections(result->output), std::bind_front(listensAs, port));
}

bool NetworkProcesses::canTerminate(qint32 pid, quint32 uid, const std::optional<Path> &executable)
{
    if (pid < 2 || pid == QCoreApplication::applicationPid() || uid != UserProcess::userId() || !executable)
        return false;
    const auto holdsIt = [&](std::string_view folder) { return executable->native().starts_with(folder); };
    return std::ranges::none_of(systemFolders, holdsIt) && !UserProcess::isHostService(*executable);
}

bool NetworkProcesses::canTerminate(const Connection &port)
{
    const auto process = UserProcess::withPid(port.pid);
    return canTerminate(port.pid, port.uid, process ? process->executable() : std::nullopt);
}

bool NetworkProcesses::terminate(const Connection &port, bool force)
{
    // Taken before the sockets are read: if it lives once they have been, the number that they give is its own.
    const auto process = UserProcess::withPid(port.pid);
    const auto isSame = [&port](const Connection &now) { return listensAs(port, now) && now.process == port.process; };
    return process && std::ranges::any_of(connections(), isSame)
        && canTerminate(port.pid, port.uid, process->executable())
        && process->end(force ? UserProcess::Ending::Forced : UserProcess::Ending::Asked);
}

std::vector<ProcessTraffic> NetworkProcesses::parseTraffic(const QString &output)
{
    std::vector<ProcessTraffic> processes;
    for (const QStringView line : output.tokenize(u'\n')) {
        const QList<QStringView> fields = line.split(u',');
        const qsizetype dot = fields[0].lastIndexOf(u'.');
        if (fields.size() < 3 || dot < 0)
            continue;
        const auto pid = parseNumber<qint32>(fields[0].sliced(dot + 1));
        const auto received = parseNumber<quint64>(fields[1]);
        const auto sent = parseNumber<quint64>(fields[2]);
        if (pid && received && sent)
            processes.push_back({*pid, fields[0].first(dot).toString(), *received, *sent});
    }
    return processes;
}

std::vector<Connection> NetworkProcesses::parseConnections(const QString &output)
{
    std::vector<Connection> connections;
    QSet<Connection> seen;
    Connection pending;
    QStringView name;
    const auto finishSocket = [&] {
        const auto socket = pending.pid > 0 ? withEnds(pending, name) : std::nullopt;
        if (socket && !seen.contains(*socket)) {
            seen.insert(*socket);
            connections.push_back(*socket);
        }
        name = {};
        pending.state.clear();
    };

    for (const QStringView line : output.tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QStringView value = line.sliced(1);
        switch (line.front().unicode()) {
        case 'p':
            finishSocket();
            pending.pid = parseNumber<qint32>(value).value_or(0);
            break;
        case 'c':
            pending.process = value.toString().replace("\\x20", " ");
            break;
        case 'u':
            pending.uid = parseNumber<quint32>(value).value_or(0);
            break;
        case 'f':
            finishSocket();
            break;
        case 'P':
            pending.proto = value.toString();
            break;
        case 'n':
            name = value;
            break;
        case 'T':
            if (value.startsWith(u"ST="))
                pending.state = value.sliced(3).toString();
            break;
        default:
            break;
        }
    }
    finishSocket();
    return connections;
}
