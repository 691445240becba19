#pragma once

#include "ZorvikCore/Network/Connection.h"
#include "ZorvikPlatform/Path.h"

#include <vector>

/// The bytes that one process has moved so far.
struct ProcessTraffic {
    qint32 pid = 0;
    QString name;
    quint64 received = 0;
    quint64 sent = 0;

    bool operator==(const ProcessTraffic &) const = default;
};

/// Which programs use the network. Whatever runs a tool blocks, and gives an empty list when the tool fails.
namespace NetworkProcesses {

[[nodiscard]] std::vector<ProcessTraffic> traffic();
[[nodiscard]] std::vector<Connection> connections();

/// One entry for each port of each server, in the order of the ports.
[[nodiscard]] std::vector<Connection> listeningPorts(const std::vector<Connection> &connections);

/// Reads the sockets again. Nothing when they cannot be read, which must not pass for a port that has closed.
[[nodiscard]] std::optional<bool> isStillListening(const Connection &port);

/// Only the user's own programs may be closed: not the system's, not another user's, and not Zorvik.
[[nodiscard]] bool canTerminate(qint32 pid, quint32 uid, const std::optional<Path> &executable);
[[nodiscard]] bool canTerminate(const Connection &port);

/// Signals the program if it still listens on that port and may be closed. True says only that it got the signal.
[[nodiscard]] bool terminate(const Connection &port, bool force);

[[nodiscard]] std::vector<ProcessTraffic> parseTraffic(const QString &output);
[[nodiscard]] std::vector<Connection> parseConnections(const QString &output);

} // namespace NetworkProcesses
