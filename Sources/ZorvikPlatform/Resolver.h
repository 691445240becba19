#pragma once

#include "ZorvikPlatform/Path.h"

#include <QStringList>

#include <optional>

/// The system's name resolution. The two look-ups block for as long as the system lets them.
namespace Resolver {

/// Whether the text is a numeric IPv4 or IPv6 address in its standard form.
[[nodiscard]] bool isAddress(const QString &text);

[[nodiscard]] std::optional<QString> ipv4Of(const QString &host);

/// Nothing, and no traffic, for a text that is not a numeric address.
[[nodiscard]] std::optional<QString> nameOf(const QString &address);

/// The servers that really answer, in the system's order: a cache on this machine is looked through.
[[nodiscard]] QStringList nameServers(const Path &root = "/");

/// What the user calls this computer.
[[nodiscard]] std::optional<QString> computerName(const Path &root = "/");

} // namespace Resolver
