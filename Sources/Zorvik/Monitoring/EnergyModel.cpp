#include "Zorvik/Monitoring/EnergyModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Monitoring/BatteryInfo.h"
#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Tasks/Background.h"

using namespace std::chrono_literals;

namespace {

/// A long sleep stays in the interval, for the log to refuse it whole. A short one is taken out.
EnergyLog::Seconds between(const EnergyModel::Moment &from, const EnergyModel::Moment &to)
{
    const EnergyLog::Seconds elapsed = to.date - from.date;
    return elapsed > EnergyLog::longestInterval ? elapsed
                                                : std::min<EnergyLog::Seconds>(elapsed, to.awake - from.awake);
}

} // namespace

EnergyModel::EnergyModel(Settings &settings, Path root)
    : m_settings(settings)
    , m_root(std::move(root))
    , m_log(settings.record(key, Json::decode<EnergyLog>).value_or(EnergyLog()))
    , m_loop(30s, [this](std::stop_token) { return tick({}); }, this)
{
}

QCoro::Task<> EnergyModel::tick(Moment now)
{
    const Moment last = std::exchange(m_last, now);
    if (m_watts) {
        m_log.add(*m_watts, between(last, now), now.date);
        Q_EMIT logChanged();
        co_await background(
            this, [&settings = m_settings, log = m_log] { settings.set(key, Json::serialize(log.toJson())); });
    }
    const auto battery = co_await background(this, [root = m_root] { return BatteryInfo::read(root); });
    assign(m_watts, battery ? battery->watts : std::nullopt, this, &EnergyModel::wattsChanged);
}
