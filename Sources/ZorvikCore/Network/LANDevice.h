#pragma once

#include <QString>

#include <optional>

/// One device of the local network.
struct LANDevice {
    enum class Kind { Router, ThisMac, Computer, Phone, Tv, Speaker, Printer, Unknown };

    QString ip;
    std::optional<QString> mac; ///< "0A:1B:2C:3D:4E:5F"
    std::optional<QString> name;
    std::optional<QString> model;
    Kind kind = Kind::Unknown;

    [[nodiscard]] QString id() const { return mac.value_or(ip); }

    /// A made-up hardware address, as phones and computers use to hide their own.
    [[nodiscard]] bool hasPrivateAddress() const { return mac && (mac->left(2).toUInt(nullptr, 16) & 2); }

    bool operator==(const LANDevice &) const = default;
};
