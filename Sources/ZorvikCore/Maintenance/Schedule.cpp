#include "ZorvikCore/Maintenance/Schedule.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikCore/Text/RawValue.h"

namespace {

struct Period {
    L10n::Key label;
    int days;
};

constexpr Period periods[] = {{"Cada día"_key, 1}, {"Cada semana"_key, 7}, {"Cada mes"_key, 30}};

QJsonObject toJson(const TaskSetting &setting)
{
    QJsonObject object{{"enabled", setting.enabled}, {"frequency", Frequencies::rawValue(setting.frequency)}};
    if (setting.lastRun)
        object.insert("lastRun", Json::from(*setting.lastRun));
    return object;
}

std::optional<TaskSetting> fromJson(const QJsonValue &value)
{
    Json::Fields fields(value);
    const auto frequency =
        caseNamed(fields.required<QString>(u"frequency"), Frequencies::allCases, Frequencies::rawValue);
    if (!frequency)
        return std::nullopt;
    return fields.checked(
        TaskSetting{fields.required<bool>(u"enabled"), *frequency, fields.optional<Date>(u"lastRun")});
}

} // namespace

QString Frequencies::rawValue(Frequency frequency)
{
    return periods[std::to_underlying(frequency)].label.toString();
}

std::chrono::days Frequencies::interval(Frequency frequency)
{
    return std::chrono::days(periods[std::to_underlying(frequency)].days);
}

TaskSetting TaskSetting::dueAt(Date date, Frequency frequency)
{
    return {true, frequency, date - Frequencies::interval(frequency)};
}

bool TaskSetting::isDue(Date now) const
{
    return enabled && (!lastRun || now - *lastRun >= Frequencies::interval(frequency));
}

QByteArray Schedules::encode(const Schedule &schedule)
{
    QJsonArray pairs;
    for (const auto &[task, setting] : schedule)
        pairs << MaintenanceTasks::rawValue(task) << toJson(setting);
    return Json::serialize(pairs);
}

std::optional<Schedule> Schedules::decode(const QByteArray &text)
{
    const auto pairs = Json::decode<QJsonArray>(text);
    if (!pairs || pairs->size() % 2 != 0)
        return std::nullopt;

    Schedule schedule;
    for (qsizetype i = 0; i < pairs->size(); i += 2) {
        const auto task = Json::as<QString>(pairs->at(i)).and_then(MaintenanceTasks::fromRawValue);
        const auto setting = fromJson(pairs->at(i + 1));
        if (!task || !setting)
            return std::nullopt;
        schedule[*task] = *setting;
    }
    return schedule;
}
