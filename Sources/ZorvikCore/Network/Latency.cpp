#include "ZorvikCore/Network/Latency.h"

#include <cmath>
#include <numeric>

void Latency::add(std::optional<double> sample)
{
    m_samples.push_back(sample);
    if (m_samples.size() > window)
        m_samples.erase(m_samples.begin());
}

std::optional<double> Latency::average() const
{
    const std::vector<double> times = answered();
    if (times.empty())
        return std::nullopt;
    return std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
}

std::optional<double> Latency::jitter() const
{
    const std::vector<double> times = answered();
    if (times.size() < 2)
        return std::nullopt;
    double sum = 0;
    for (size_t i = 1; i < times.size(); ++i)
        sum += std::abs(times[i] - times[i - 1]);
    return sum / double(times.size() - 1);
}

double Latency::loss() const
{
    return m_samples.empty() ? 0 : double(m_samples.size() - answered().size()) / double(m_samples.size());
}

std::vector<double> Latency::answered() const
{
    std::vector<double> times;
    for (const auto &sample : m_samples) {
        if (sample)
            times.push_back(*sample);
    }
    return times;
}

L10n::Key connectionVerdict(bool isOnline, const Latency &gateway, const Latency &internet)
{
    const auto isMeasured = [](const Latency &latency) { return latency.samples().size() >= 3; };
    const auto isPoor = [](const Latency &latency, double limit) {
        return latency.loss() > 0.1 || latency.average() > limit;
    };
    if (!isOnline)
        return "Sin conexión"_key;
    if (!isMeasured(internet))
        return "Midiendo…"_key;
    if (isMeasured(gateway) && isPoor(gateway, 50))
        return "El problema parece estar entre tu Mac y el router: acércate o revisa el Wi-Fi."_key;
    if (isPoor(internet, 150))
        return "Tu red local va bien; el problema parece ser de tu proveedor de internet."_key;
    return "La conexión va bien."_key;
}

L10n::Key signalQuality(int rssi)
{
    if (rssi >= -55)
        return "Excelente"_key;
    if (rssi >= -67)
        return "Buena"_key;
    return rssi >= -75 ? "Regular"_key : "Débil"_key;
}
