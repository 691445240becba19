#pragma once

#include "ZorvikPlatform/Links.h"
#include "ZorvikPlatform/WiFi.h"

#include <QUrl>

/// An active interface that has an address worth showing.
struct NetworkInterface {
    enum class Kind { Wifi, Ethernet, Thunderbolt, Hotspot, Vpn, Other };

    QString name;
    QString displayName;
    Kind kind = Kind::Other;
    std::optional<QString> ipv4;
    std::optional<QString> netmask;
    QStringList ipv6; ///< Without the link-local ones.
    bool isPrimary = false;

    bool operator==(const NetworkInterface &) const = default;
};

/// How the machine is connected at one moment.
struct NetworkDetails {
    std::vector<NetworkInterface> interfaces; ///< The primary one first, then by name.
    std::optional<QString> router;
    QStringList dns;
    std::optional<WiFiSignal> wifi;

    bool operator==(const NetworkDetails &) const = default;

    /// The first interface stands in when none is primary.
    [[nodiscard]] std::optional<NetworkInterface> primary() const;

    /// Blocks.
    [[nodiscard]] static NetworkDetails read();

    [[nodiscard]] static NetworkInterface::Kind kind(const Link &link, const QString &displayName);

    /// An outside service whose whole answer is the address of whoever asks.
    [[nodiscard]] static QUrl publicIPService();

    /// Blocks for up to 8 seconds. Nothing unless the answer is a bare address.
    [[nodiscard]] static std::optional<QString> publicIP(const QUrl &service = publicIPService());
};
