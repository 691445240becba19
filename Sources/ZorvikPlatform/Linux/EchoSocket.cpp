#include "ZorvikPlatform/EchoSocket.h"

#include "ZorvikPlatform/Linux/InetAddress.h"

#include <sys/socket.h>

namespace {

constexpr quint16 discardPort = 9;

void sendTo(const Descriptor &socket, const QString &host, quint16 port, QByteArrayView bytes)
{
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host.toLatin1().constData(), &target.sin_addr) == 1) {
        sendto(socket.get(), bytes.data(), size_t(bytes.size()), MSG_DONTWAIT,
               reinterpret_cast<const sockaddr *>(&target), sizeof target);
    }
}

} // namespace

EchoSocket::EchoSocket(Descriptor socket)
    : m_socket(std::move(socket))
{
}

std::optional<EchoSocket> EchoSocket::open()
{
    Descriptor icmp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (!icmp)
        return std::nullopt;

    // Room for the replies of a whole network, and for the requests that wait for hosts that are not there.
    constexpr int bufferSize = 262'144;
    constexpr timeval patience{.tv_usec = 100'000};
    setsockopt(icmp.get(), SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof bufferSize);
    setsockopt(icmp.get(), SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    setsockopt(icmp.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return EchoSocket(std::move(icmp));
}

void EchoSocket::knock(const QString &host)
{
    sendTo(Descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), host, discardPort, {});
}

void EchoSocket::send(const QString &host, QByteArrayView message) const
{
    sendTo(m_socket, host, 0, message);
}

std::optional<EchoSocket::Datagram> EchoSocket::receive() const
{
    std::array<char, 128> buffer;
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    const ssize_t count =
        recvfrom(m_socket.get(), buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr *>(&sender), &length);
    if (count < 1)
        return std::nullopt;
    return Datagram{addressText(bytesOf(sender.sin_addr)), QByteArray(buffer.data(), count)};
}
