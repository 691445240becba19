#pragma once

#include <QSet>
#include <QStringList>

#include <optional>

namespace NetworkDevices {

/// The value of a dotted-decimal address.
[[nodiscard]] std::optional<quint32> number(const QString &address);

/// The addresses of the subnet, in order. Of one wider than /24, only the 254 around `address`.
[[nodiscard]] QStringList hosts(const QString &address, const std::optional<QString> &netmask);

/// Calls every host, and the silent ones again, and gives those that answered. Blocks for about three seconds.
/// Where the system allows no echo socket nobody answers, but the hosts are in the address table afterwards.
[[nodiscard]] QSet<QString> ping(const QStringList &hosts);

[[nodiscard]] QByteArray echoRequest(quint16 sequence);

/// With or without an IPv4 header before it.
[[nodiscard]] bool isEchoReply(QByteArrayView datagram);

} // namespace NetworkDevices
