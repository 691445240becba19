#include "ZorvikCore/Monitoring/BatteryInfo.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Tasks/Command.h"

namespace {

constexpr qint64 usualDesignCycles = 1000;
constexpr double implausibleMilliwatts = 500'000;

std::optional<qint64> numberIn(QString text)
{
    text.removeIf([](QChar character) { return !character.isNumber(); });
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<BatteryInfo> BatteryInfo::read(const Path &root)
{
    const auto battery = Battery::read(root);
    if (!battery || !battery->charge)
        return std::nullopt;

    const double milliwatts = battery->systemLoad.value_or(0);
    return BatteryInfo{
        .charge = *battery->charge,
        .cycles = battery->cycles.value_or(0),
        .designCycles = battery->designCycles.value_or(usualDesignCycles),
        .pluggedIn = battery->isPluggedIn,
        .charging = battery->isCharging,
        .watts = milliwatts > 0 && milliwatts < implausibleMilliwatts ? std::optional(milliwatts / 1000) : std::nullopt,
    };
}

BatteryHealth BatteryHealth::read()
{
    return parse(Command::output("/usr/sbin/system_profiler", {"SPPowerDataType", "-json"}).toUtf8());
}

BatteryHealth BatteryHealth::parse(const QByteArray &powerReport)
{
    const QJsonValue report = Json::parse(powerReport);
    for (const QJsonValue entry : report[u"SPPowerDataType"].toArray()) {
        if (const QJsonValue health = entry[u"sppower_battery_health_info"]; health.isObject()) {
            return {
                .maximumCapacity = numberIn(health[u"sppower_battery_health_maximum_capacity"].toString()),
                .condition = Json::as<QString>(health[u"sppower_battery_health"]),
            };
        }
    }
    return {};
}
