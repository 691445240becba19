#include "ZorvikCore/Monitoring/EnergyLog.h"

#include "Support/Testing.h"
#include "ZorvikCore/Storage/Json.h"

namespace {

Date at(const char *moment)
{
    return Dates::fromDateTime(QDateTime::fromString(moment, Qt::ISODate));
}

auto day(const char *start, double kWh, std::chrono::seconds measured)
{
    return FieldsAre(at(start), DoubleEq(kWh), measured);
}

} // namespace

TEST(EnergyLog, SumsSoundSamplesAndRefusesTheRest)
{
    const Date noon = at("2026-05-04T12:00Z");
    EnergyLog log;
    log.add(15, 30s, noon);
    log.add(20, 180s, noon + 1h);
    for (const double watts : {0.0, -1.0, qQNaN(), qInf()})
        log.add(watts, 30s, noon);
    for (const double seconds : {180.5, 0.0, -30.0, qQNaN()})
        log.add(15, EnergyLog::Seconds(seconds), noon);

    EXPECT_THAT(log.days(), ElementsAre(day("2026-05-04T00:00Z", 0.001125, 210s)));
}

TEST(EnergyLog, DaysAreLocalAcrossAChangeOfTheClocks)
{
    // In Santiago 6 September 2026 begins at one o'clock, and 4 April has 25 hours.
    qputenv("TZ", "America/Santiago");
    EnergyLog log;
    for (const char *moment : {"2026-09-07T00:00:05-03:00", "2026-09-06T23:59-03:00", "2026-09-06T01:00-03:00",
                               "2026-09-05T23:59-04:00", "2026-04-04T00:00-03:00", "2026-04-04T23:59-04:00"})
        log.add(100, 36s, at(moment));

    EXPECT_THAT(log.days(),
                ElementsAre(day("2026-04-04T00:00-03:00", 0.002, 72s), day("2026-09-05T00:00-04:00", 0.001, 36s),
                            day("2026-09-06T01:00-03:00", 0.002, 72s), day("2026-09-07T00:00-03:00", 0.001, 36s)));

    const Date midnight = at("2026-09-07T00:00-03:00");
    EXPECT_DOUBLE_EQ(log.total(0, midnight), 0);
    EXPECT_DOUBLE_EQ(log.total(1, midnight), 0.001);
    EXPECT_DOUBLE_EQ(log.total(2, midnight), 0.003);
    EXPECT_DOUBLE_EQ(log.total(3, midnight), 0.004);
    EXPECT_DOUBLE_EQ(log.total(7, midnight - 1s), 0.003);
}

TEST(EnergyLog, KeepsTheNewest730Days)
{
    const Date first = at("2020-01-01T00:00Z");
    EnergyLog log;
    for (int number = 0; number <= 730; ++number)
        log.add(10, 30s, first + days(number * 2));

    EXPECT_THAT(log.days(), SizeIs(730));
    EXPECT_EQ(log.days().front().date, first + days(2));
}

TEST(EnergyLog, IsStoredWithDatesFrom2001AndReadWholeOrNotAtAll)
{
    EnergyLog log;
    log.add(10'000, 180s, at("2001-01-02T08:00Z"));
    const QByteArray stored = Json::serialize(log.toJson());

    EXPECT_EQ(stored, R"({"days":[{"date":86400,"kWh":0.5,"measured":180}]})");
    EXPECT_EQ(Json::decode<EnergyLog>(stored), log);
    for (const char *damaged :
         {"{}", "[]", R"({"days":[{"date":0,"kWh":1}]})", R"({"days":[{"date":0,"kWh":"1","measured":1}]})"})
        EXPECT_FALSE(Json::decode<EnergyLog>(damaged)) << damaged;
}
