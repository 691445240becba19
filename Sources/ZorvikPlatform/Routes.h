#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

/// The way out of the local network.
struct DefaultRoute {
    QString interface;
    std::optional<QString> router; ///< A tunnel or a modem has none.
};

struct NetworkPath {
    bool isUsable = false;
    bool isExpensive = false;

    bool operator==(const NetworkPath &) const = default;
};

namespace Routes {

/// The preferred one for IPv4 among those whose link is there.
[[nodiscard]] std::optional<DefaultRoute> primary();

/// Usable when there is a default route for either IPv4 or IPv6.
[[nodiscard]] NetworkPath path();

} // namespace Routes

/// Calls back, from the event loop of its thread, a moment after a link, an address or a route changes.
class PathMonitor {
public:
    explicit PathMonitor(std::function<void()> onChange);

private:
    Descriptor m_kernel;
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    QTimer m_settling;
};
