#pragma once

#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Links.h"

#include <map>

/// The traffic of the Ethernet, Wi-Fi and mobile interfaces since the previous sample.
struct NetworkSample {
    double download = 0; ///< Bytes per second.
    double upload = 0;
    std::optional<QString> address; ///< The first IPv4 address of those interfaces.
    quint64 received = 0;
    quint64 sent = 0;
};

/// Turns the byte counters of the interfaces into rates and amounts. The first sample only sets the baseline.
class NetworkSampler {
public:
    /// `links` is a reading of Links::all(). One that failed gives zeros and leaves the baseline alone.
    NetworkSample sample(const std::optional<std::vector<Link>> &links, Date now);

private:
    struct Counters {
        quint64 received = 0;
        quint64 sent = 0;
    };

    std::map<QString, Counters> m_counters;
    std::optional<Date> m_previous;
};

/// "12.0 Mbps", "1.5 MB/s" or "340 KB/s": in thousands, and with a point in every language.
[[nodiscard]] QString formatRate(double bytesPerSecond, bool bits);
