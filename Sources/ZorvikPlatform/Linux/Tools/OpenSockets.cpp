#include "ZorvikPlatform/Linux/Tools/OpenSockets.h"

#include "ZorvikPlatform/Linux/Sockets.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace {

/// By the kernel's number for the state.
constexpr std::string_view stateNames[] = {"",           "ESTABLISHED", "SYN_SENT",  "SYN_RCVD",
                                           "FIN_WAIT_1", "FIN_WAIT_2",  "TIME_WAIT", "CLOSED",
                                           "CLOSE_WAIT", "LAST_ACK",    "LISTEN",    "CLOSING"};

void append(QByteArray &output, const Socket::End &end)
{
    if (end.address.contains(u':'))
        output.append('[').append(end.address.toLatin1()).append(']');
    else
        output.append(end.address.isEmpty() ? "*" : end.address.toLatin1());
    output.append(':').append(end.port == 0 ? "*" : QByteArray::number(end.port));
}

void append(QByteArray &output, const Socket &socket)
{
    output.append(socket.isTcp ? "f\nPTCP\nn" : "f\nPUDP\nn");
    append(output, socket.local);
    if (socket.remote.port != 0)
        append(output.append("->"), socket.remote);
    if (socket.isTcp && socket.state < std::size(stateNames))
        output.append("\nTST=").append(QByteArrayView(stateNames[socket.state]));
    output.append('\n');
}

class TrafficLedger {
public:
    struct Bytes {
        quint64 received = 0;
        quint64 sent = 0;
    };
    struct Total {
        QString name;
        Bytes bytes;
    };

    const std::map<qint32, Total> &update(const std::vector<SocketOwner> &owners)
    {
        std::erase_if(m_totals,
                      [](const auto &entry) { return Sockets::processName(entry.first) != entry.second.name; });

        std::unordered_map<quint64, Bytes> counted;
        for (const SocketOwner &owner : owners) {
            Bytes &total = m_totals.try_emplace(owner.pid, owner.name).first->second.bytes;
            for (const Socket &socket : owner.sockets) {
                // A socket that several processes hold counts for the first of them.
                if (!counted.try_emplace(socket.id, socket.received, socket.acknowledged).second)
                    continue;
                const Bytes before = m_counted[socket.id];
                total.received += socket.received - std::min(before.received, socket.received);
                total.sent += socket.acknowledged - std::min(before.sent, socket.acknowledged);
            }
        }
        m_counted = std::move(counted);
        return m_totals;
    }

private:
    std::map<qint32, Total> m_totals;
    std::unordered_map<quint64, Bytes> m_counted; ///< By socket.
};

} // namespace

std::optional<ToolResult> Tools::lsof(const ToolCall &)
{
    const auto owners = Sockets::owners(Sockets::Protocols::TcpAndUdp);
    if (!owners)
        return std::nullopt;

    QByteArray output;
    for (const auto &[pid, uid, name, sockets] : *owners) {
        output += 'p' + QByteArray::number(pid) + "\nc" + name.toUtf8() + "\nu" + QByteArray::number(uid) + '\n';
        for (const Socket &socket : sockets)
            append(output, socket);
    }
    return ToolResult{.output = output};
}

std::optional<ToolResult> Tools::nettop(const ToolCall &)
{
    // Held during the reading too, so that the ledger never sees an older one after a newer. Neither is destroyed at
    // exit, where a reading in the background may still be under way.
    static auto &lock = *new std::mutex;
    static auto &ledger = *new TrafficLedger;
    const std::scoped_lock locked(lock);
    const auto owners = Sockets::owners(Sockets::Protocols::Tcp);
    if (!owners)
        return std::nullopt;

    QByteArray output = ",bytes_in,bytes_out,\n";
    for (const auto &[pid, total] : ledger.update(*owners)) {
        output += total.name.toUtf8().replace(',', ' ') + '.' + QByteArray::number(pid) + ','
            + QByteArray::number(total.bytes.received) + ',' + QByteArray::number(total.bytes.sent) + ",\n";
    }
    return ToolResult{.output = output};
}
