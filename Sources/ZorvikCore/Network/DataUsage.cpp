#include "ZorvikCore/Network/DataUsage.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikPlatform/Places.h"

namespace {

constexpr size_t keptDays = 400;

QString key(QDate day)
{
    return day.toString(Qt::ISODate);
}

} // namespace

DataUsage::Counter &DataUsage::Counter::operator+=(Counter other)
{
    received += other.received;
    sent += other.sent;
    return *this;
}

std::optional<DataUsage::Counter> DataUsage::Counter::fromJson(const QJsonValue &value)
{
    Json::Fields fields(value);
    const auto received = fields.required<qint64>(u"received");
    const auto sent = fields.required<qint64>(u"sent");
    if (received < 0 || sent < 0)
        return std::nullopt;
    return fields.checked(Counter{quint64(received), quint64(sent)});
}

void DataUsage::add(Counter bytes, QDate day)
{
    if (bytes == Counter())
        return;
    days[key(day)] += bytes;
    if (days.size() > keptDays)
        days.erase(days.begin());
}

DataUsage::Counter DataUsage::today(QDate day) const
{
    const auto found = days.find(key(day));
    return found == days.end() ? Counter() : found->second;
}

DataUsage::Counter DataUsage::cycle(QDate day, qint64 resetDay) const
{
    Counter sum;
    const auto end = days.upper_bound(key(day));
    for (auto entry = days.lower_bound(key(cycleStart(day, resetDay))); entry != end; ++entry)
        sum += entry->second;
    return sum;
}

QDate DataUsage::cycleStart(QDate day, qint64 resetDay)
{
    const auto resetInMonthOf = [resetDay](QDate date) {
        return QDate(date.year(), date.month(), int(std::clamp<qint64>(resetDay, 1, date.daysInMonth())));
    };
    const QDate candidate = resetInMonthOf(day);
    return day >= candidate ? candidate : resetInMonthOf(day.addMonths(-1));
}

Path DataUsage::defaultFile()
{
    return Places().folder(Place::OwnFiles) / "network-usage.json";
}

DataUsage DataUsage::load(RecordFile &file)
{
    return file.load(decode).value_or(DataUsage());
}

std::optional<DataUsage> DataUsage::decode(const QByteArray &text)
{
    Json::Fields fields(Json::parse(text));
    return fields.checked(DataUsage{fields.required<std::map<QString, Counter>>(u"days")});
}

void DataUsage::save(RecordFile &file) const
{
    QJsonObject members;
    for (const auto &[day, bytes] : days)
        members.insert(day, QJsonObject{{"received", qint64(bytes.received)}, {"sent", qint64(bytes.sent)}});
    file.save(Json::serialize(QJsonObject{{"days", members}}));
}
