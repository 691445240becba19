#pragma once

#include <optional>

struct WiFiSignal {
    int rssi = 0;             ///< dBm
    std::optional<int> noise; ///< dBm. Many adapters do not measure it.
    double linkRate = 0;      ///< Mbit/s
    std::optional<int> channel;

    bool operator==(const WiFiSignal &) const = default;
};

namespace WiFi {

/// Of the first adapter that has joined a network.
[[nodiscard]] std::optional<WiFiSignal> signal();

[[nodiscard]] std::optional<int> channelAt(unsigned megahertz);

} // namespace WiFi
