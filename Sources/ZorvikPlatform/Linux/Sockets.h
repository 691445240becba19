#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One open Internet socket.
struct Socket {
    struct End {
        QString address; ///< Numeric; empty for any address.
        quint16 port = 0;
    };

    quint64 id = 0; ///< Never given to another socket.
    bool isTcp = false;
    quint8 state = 0; ///< TCP_ESTABLISHED…
    End local;
    End remote;
    quint64 received = 0; ///< UDP has no counters.
    quint64 acknowledged = 0;
};

struct SocketOwner {
    qint32 pid = 0;
    quint32 uid = 0;
    QString name; ///< On one line, whatever the process calls itself.
    std::vector<Socket> sockets;
};

namespace Sockets {

enum class Protocols { Tcp, TcpAndUdp };

/// The processes that have sockets and that the user may look at, by process id. Nothing when the kernel does not say.
[[nodiscard]] std::optional<std::vector<SocketOwner>> owners(Protocols protocols);

/// As in SocketOwner. Nothing when the process has ended.
[[nodiscard]] std::optional<QString> processName(qint32 pid);

} // namespace Sockets
