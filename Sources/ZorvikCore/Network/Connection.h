#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

/// One open Internet socket of one process. Addresses and ports are numeric text, or "*" for any.
struct Connection {
    qint32 pid = 0;
    QString process;
    quint32 uid = 0;
    QString proto;
    QString localHost;
    QString localPort;
    std::optional<QString> remoteHost;
    std::optional<QString> remotePort;
    QString state; ///< Empty for UDP.

    [[nodiscard]] QString id() const;
    [[nodiscard]] bool isListening() const { return proto == u"TCP" && state == u"LISTEN"; }

    bool operator==(const Connection &) const = default;
    friend size_t qHash(const Connection &connection, size_t seed = 0)
    {
        return qHashMulti(seed, connection.pid, connection.localPort, connection.remoteHost.value_or(QString()),
                          connection.remotePort.value_or(QString()));
    }
};

enum class AddressScope { ThisMac, LocalNetwork, Multicast, Internet };

/// Where an address lies, judged by its text alone.
[[nodiscard]] AddressScope scopeOf(const QString &address);
