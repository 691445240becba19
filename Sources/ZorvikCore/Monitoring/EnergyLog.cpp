#include "ZorvikCore/Monitoring/EnergyLog.h"

#include "ZorvikCore/Storage/Json.h"

namespace {

constexpr qsizetype mostDays = 730;
constexpr double wattSecondsPerKWh = 3'600'000;

} // namespace

void EnergyLog::add(double watts, Seconds seconds, Date at)
{
    const double kWh = watts * seconds.count() / wattSecondsPerKWh;
    if (!qIsFinite(kWh) || watts <= 0 || seconds <= Seconds::zero() || seconds > longestInterval)
        return;

    const Date date = Dates::fromDateTime(Dates::toDateTime(at).date().startOfDay());
    if (const auto day = std::ranges::find(m_days, date, &Day::date); day != m_days.end()) {
        day->kWh += kWh;
        day->measured += seconds;
        return;
    }
    m_days.push_back({date, kWh, seconds});
    std::ranges::stable_sort(m_days, {}, &Day::date);
    if (std::ssize(m_days) > mostDays)
        m_days.erase(m_days.begin(), m_days.end() - mostDays);
}

double EnergyLog::total(qint64 lastDays, Date now) const
{
    const QDateTime firstDay = Dates::toDateTime(now).date().addDays(1 - lastDays).startOfDay();
    if (!firstDay.isValid())
        return 0;

    const Date start = Dates::fromDateTime(firstDay);
    double kWh = 0;
    for (const Day &day : m_days) {
        if (day.date >= start && day.date <= now)
            kWh += day.kWh;
    }
    return kWh;
}

std::optional<EnergyLog::Day> EnergyLog::Day::fromJson(const QJsonValue &json)
{
    Json::Fields fields(json);
    return fields.checked(Day{
        .date = fields.required<Date>(u"date"),
        .kWh = fields.required<double>(u"kWh"),
        .measured = Seconds(fields.required<double>(u"measured")),
    });
}

std::optional<EnergyLog> EnergyLog::fromJson(const QJsonValue &json)
{
    Json::Fields fields(json);
    EnergyLog log;
    log.m_days = fields.required<std::vector<Day>>(u"days");
    return fields.checked(std::move(log));
}

QJsonValue EnergyLog::toJson() const
{
    QJsonArray days;
    for (const Day &day : m_days)
        days.append(QJsonObject{{"date", Json::from(day.date)}, {"kWh", day.kWh}, {"measured", day.measured.count()}});
    return QJsonObject{{"days", days}};
}
