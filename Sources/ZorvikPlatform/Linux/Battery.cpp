#include "ZorvikPlatform/Battery.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"

#include <cmath>

using KernelFiles::integer;
using KernelFiles::text;

namespace {

/// A driver counts either energy or charge.
std::optional<qint64> content(const Path &battery, const std::string &which)
{
    const auto energy = integer(battery / ("energy_" + which));
    return energy ? energy : integer(battery / ("charge_" + which));
}

/// The content of all the batteries together, in per cent of another.
std::optional<qint64> share(const std::vector<Path> &batteries, const std::string &part, const std::string &whole)
{
    double parts = 0;
    double wholes = 0;
    for (const Path &battery : batteries) {
        const auto numerator = content(battery, part);
        const auto denominator = content(battery, whole);
        if (numerator >= 0 && denominator > 0) {
            parts += double(*numerator);
            wholes += double(*denominator);
        }
    }
    return wholes > 0 ? std::optional(std::llround(std::min(100 * parts / wholes, 100.0))) : std::nullopt;
}

/// Some drivers give a discharge as negative.
std::optional<double> milliwatts(const Path &battery)
{
    if (const auto microwatts = integer(battery / "power_now"))
        return std::abs(double(*microwatts)) / 1e3;
    const auto microamperes = integer(battery / "current_now");
    const auto microvolts = integer(battery / "voltage_now");
    if (microamperes && microvolts)
        return std::abs(double(*microamperes) * double(*microvolts)) / 1e9;
    return std::nullopt;
}

struct Supplies {
    std::vector<Path> batteries;
    std::optional<bool> hasMains; ///< Absent when no adapter reports.
};

Supplies supplies(const Path &root)
{
    Supplies found;
    for (const Path &supply : KernelFiles::entries(root / "sys/class/power_supply")) {
        if (text(supply / "scope") == "Device")
            continue;
        if (text(supply / "type") != "Battery")
            found.hasMains = found.hasMains.value_or(false) || integer(supply / "online") > 0;
        else if (integer(supply / "present") != 0)
            found.batteries.push_back(supply);
    }
    return found;
}

} // namespace

std::optional<Battery::Properties> Battery::read(const Path &root)
{
    const auto [batteries, hasMains] = supplies(root);
    if (batteries.empty())
        return std::nullopt;

    Properties properties{.maximumCapacity = share(batteries, "full", "full_design")};
    if (batteries.size() == 1)
        properties.charge = integer(batteries.front() / "capacity");
    if (!properties.charge)
        properties.charge = share(batteries, "now", "full").or_else([&] { return integer(batteries[0] / "capacity"); });
    if (const auto condition = text(batteries.front() / "health"))
        properties.condition = QString::fromUtf8(*condition);

    bool isDischarging = false;
    for (const Path &battery : batteries) {
        if (const auto cycles = integer(battery / "cycle_count"); cycles >= 0)
            properties.cycles = std::max(properties.cycles, cycles);
        const auto status = text(battery / "status");
        properties.isCharging |= status == "Charging";
        if (status == "Discharging") {
            isDischarging = true;
            if (const auto load = milliwatts(battery))
                properties.systemLoad = properties.systemLoad.value_or(0) + *load;
        }
    }
    properties.isPluggedIn = hasMains.value_or(!isDischarging);
    if (properties.isPluggedIn)
        properties.systemLoad.reset();
    return properties;
}
