#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Linux/KernelFiles.h"

using Host::ThermalState;

namespace {

/// The state that begins `margin` degrees below a trip point of that type. "active" points only start a fan.
struct Rule {
    QByteArrayView trip;
    int margin;
    ThermalState state;
};

constexpr Rule rules[] = {
    {"passive", 10, ThermalState::Fair},     {"passive", 0, ThermalState::Serious},
    {"hot", 10, ThermalState::Fair},         {"hot", 0, ThermalState::Serious},
    {"critical", 20, ThermalState::Fair},    {"critical", 10, ThermalState::Serious},
    {"critical", 0, ThermalState::Critical},
};

/// Nothing for a zone that has no reading, or no trip point to judge it by.
std::optional<ThermalState> stateOf(const Path &zone)
{
    const auto millidegrees = KernelFiles::integer(zone / "temp");
    if (!millidegrees)
        return std::nullopt;

    std::optional<ThermalState> state;
    for (int number = 0;; ++number) {
        const std::string trip = "trip_point_" + std::to_string(number);
        const auto type = KernelFiles::text(zone / (trip + "_type"));
        if (!type)
            return state;
        // A point that is switched off lies at or below zero.
        const qint64 limit = KernelFiles::integer(zone / (trip + "_temp")).value_or(0);
        for (const Rule &rule : rules) {
            if (limit > 0 && rule.trip == *type) {
                const bool isReached = *millidegrees >= limit - rule.margin * 1000;
                state = std::max(state, std::optional(isReached ? rule.state : ThermalState::Nominal));
            }
        }
    }
}

} // namespace

std::optional<ThermalState> Host::thermalState(const Path &root)
{
    std::optional<ThermalState> hottest;
    for (const Path &zone : KernelFiles::entries(root / "sys/class/thermal"))
        hottest = std::max(hottest, stateOf(zone));
    return hottest;
}
