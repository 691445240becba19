#include "ZorvikPlatform/LoopbackListener.h"

#include "ZorvikPlatform/Linux/SystemError.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <deque>

namespace {

/// Browsers open connections that they never use. Beyond this many, the oldest is dropped.
constexpr size_t mostIdleConnections = 64;

void answer(const Descriptor &connection, qsizetype longestRequest, const LoopbackListener::Responder &respond)
{
    QByteArray request(longestRequest, Qt::Uninitialized);
    const ssize_t length = recv(connection.get(), request.data(), size_t(request.size()), 0);
    if (length <= 0)
        return;
    const QByteArray reply = respond(request.first(length));
    send(connection.get(), reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
}

void serve(std::stop_token stop, Descriptor socket, qsizetype longestRequest, LoopbackListener::Responder respond)
{
    const std::stop_callback wake(stop, [&] { shutdown(socket.get(), SHUT_RDWR); });
    std::deque<Descriptor> connections;
    while (!stop.stop_requested()) {
        std::vector<pollfd> watched;
        watched.reserve(connections.size() + 1);
        for (const Descriptor &connection : connections)
            watched.push_back({connection.get(), POLLIN, 0});
        watched.push_back({socket.get(), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;

        const size_t ready = std::ranges::find_if(watched, &pollfd::revents) - watched.begin();
        if (ready < connections.size()) {
            answer(connections[ready], longestRequest, respond);
            connections.erase(connections.begin() + qsizetype(ready));
        } else if (Descriptor accepted(accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
                   accepted) {
            connections.push_back(std::move(accepted));
            if (connections.size() > mostIdleConnections)
                connections.pop_front();
        }
    }
}

} // namespace

std::expected<LoopbackListener, QString> LoopbackListener::open(qsizetype longestRequest, Responder respond)
{
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto *name = reinterpret_cast<sockaddr *>(&address);
    socklen_t length = sizeof address;
    if (!socket || bind(socket.get(), name, length) != 0 || listen(socket.get(), SOMAXCONN) != 0
        || getsockname(socket.get(), name, &length) != 0)
        return systemError();
    return LoopbackListener(ntohs(address.sin_port),
                            std::jthread(serve, std::move(socket), longestRequest, std::move(respond)));
}

LoopbackListener::LoopbackListener(quint16 port, std::jthread thread)
    : m_port(port)
    , m_thread(std::move(thread))
{
}
