#include "ZorvikCore/Network/Sweep.h"

#include "ZorvikCore/Text/Numbers.h"
#include "ZorvikPlatform/EchoSocket.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <thread>

using namespace std::chrono_literals;

namespace NetworkDevices {
namespace {

QString dotted(quint32 address)
{
    QStringList octets;
    for (const int shift : {24, 16, 8, 0})
        octets.append(QString::number(address >> shift & 0xFF));
    return octets.join(u'.');
}

void listen(const std::optional<EchoSocket> &socket, QSet<QString> &responders)
{
    for (const QDeadlineTimer window(1500ms); !window.hasExpired() && !Shutdown::token().stop_requested();) {
        if (!socket)
            std::this_thread::sleep_for(100ms);
        else if (const auto datagram = socket->receive(); datagram && isEchoReply(datagram->bytes))
            responders.insert(datagram->sender);
    }
}

} // namespace

std::optional<quint32> number(const QString &address)
{
    const std::vector<quint64> octets = parseNumbers<quint64>(address, u'.');
    if (octets.size() != 4 || std::ranges::max(octets) > 255)
        return std::nullopt;
    return octets[0] << 24 | octets[1] << 16 | octets[2] << 8 | octets[3];
}

QStringList hosts(const QString &address, const std::optional<QString> &netmask)
{
    const auto own = number(address);
    if (!own)
        return {};
    const quint32 mask = std::max(netmask.and_then(number).value_or(0), 0xFFFFFF00);
    QStringList hosts;
    for (quint32 offset = 1; offset < ~mask; ++offset)
        hosts.append(dotted((*own & mask) + offset));
    return hosts;
}

QSet<QString> ping(const QStringList &hosts)
{
    const auto socket = EchoSocket::open();
    QSet<QString> responders;
    for (const int pass : {1, 2}) {
        for (qsizetype i = 0; i < hosts.size(); ++i) {
            if (responders.contains(hosts[i]))
                continue;
            if (socket)
                socket->send(hosts[i], echoRequest(quint16(pass * 256 + i)));
            else
                EchoSocket::knock(hosts[i]);
            if (i % 16 == 15) // Home routers drop a burst.
                std::this_thread::sleep_for(15ms);
        }
        listen(socket, responders);
    }
    return responders;
}

QByteArray echoRequest(quint16 sequence)
{
    constexpr quint16 typeAndCode = 0x0800;
    constexpr quint16 identifier = 0;
    const quint32 sum = typeAndCode + identifier + sequence;
    const std::array<quint16, 4> words{typeAndCode, quint16(~(sum + (sum >> 16))), identifier, sequence};

    QByteArray request(sizeof words, '\0');
    qToBigEndian<quint16>(words.data(), words.size(), request.data());
    return request;
}

bool isEchoReply(QByteArrayView datagram)
{
    const auto first = datagram.isEmpty() ? quint8(0) : quint8(datagram.front());
    const qsizetype offset = first >> 4 == 4 ? (first & 15) * 4 : 0;
    return datagram.size() >= offset + 8 && datagram[offset] == 0;
}

} // namespace NetworkDevices
