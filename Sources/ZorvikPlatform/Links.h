#pragma once

#include "ZorvikPlatform/Path.h"

#include <QStringList>

#include <optional>
#include <vector>

/// One network interface, up or down. Addresses are numeric text.
struct Link {
    struct Ipv4 {
        QString address;
        QString netmask;
    };

    int index = 0;
    QString name;
    QString hardwareAddress; ///< "0A:1B:2C:3D:4E:5F"; empty when it has none of six bytes.
    bool isActive = false;   ///< Up, with a carrier, and not loopback.
    bool isAdapter = false;  ///< Ethernet, Wi-Fi or mobile: its traffic really leaves the machine, and only once.
    bool isTunnel = false;
    quint64 received = 0; ///< Bytes since the interface appeared.
    quint64 sent = 0;
    std::vector<Ipv4> ipv4;
    QStringList ipv6;
};

namespace Links {

/// In the system's order. Nothing when they cannot be read.
[[nodiscard]] std::optional<std::vector<Link>> all();

/// "Wi-Fi", "Ethernet", "iPhone USB"…, or `name` itself when the system has no better word.
[[nodiscard]] QString displayName(const QString &name, const Path &sysRoot = "/sys");

/// A mobile modem, or a phone that shares its connection by cable.
[[nodiscard]] bool isMetered(const QString &name, const Path &sysRoot = "/sys");

} // namespace Links
