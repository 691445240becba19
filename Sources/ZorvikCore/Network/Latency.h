#pragma once

#include "ZorvikCore/Text/L10n.h"

#include <optional>
#include <vector>

/// The latest pings to one target, in milliseconds. One that got no answer is kept as nothing.
class Latency {
public:
    static constexpr size_t window = 30;

    void add(std::optional<double> sample);

    [[nodiscard]] const std::vector<std::optional<double>> &samples() const { return m_samples; }
    [[nodiscard]] std::optional<double> average() const;

    /// The mean difference between one answer and the next.
    [[nodiscard]] std::optional<double> jitter() const;

    /// From 0 to 1.
    [[nodiscard]] double loss() const;

    bool operator==(const Latency &) const = default;

private:
    [[nodiscard]] std::vector<double> answered() const;

    std::vector<std::optional<double>> m_samples;
};

/// Says in one sentence whether the connection is well, and if not, where the trouble seems to lie.
[[nodiscard]] L10n::Key connectionVerdict(bool isOnline, const Latency &gateway, const Latency &internet);

/// The word for a Wi-Fi signal of so many dBm.
[[nodiscard]] L10n::Key signalQuality(int rssi);
