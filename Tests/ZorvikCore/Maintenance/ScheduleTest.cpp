#include "Support/Testing.h"
#include "ZorvikCore/Maintenance/SchedulePolicy.h"

#include <ctime>

using enum MaintenanceTask;
using enum MemoryPressure;

namespace {

Date at(int hour, int minute = 0)
{
    return Dates::fromDateTime(QDateTime({2025, 6, 10}, {hour, minute}));
}

Schedule weekly(std::optional<Date> lastRun)
{
    return {{OldLogs, {true, Frequency::Weekly, lastRun}}, {UnusedCaches, {false, Frequency::Daily, {}}}};
}

/// Far from UTC, so that hours taken in the wrong zone would show.
struct SchedulePolicyTest : Test {
    void SetUp() override
    {
        qputenv("TZ", "XST6");
        tzset();
    }
};

} // namespace

TEST(Schedule, IsStoredAsAlternatingTasksAndSettings)
{
    const Schedule schedule{{TemporaryFiles, {true, Frequency::Daily, Dates::reference + 1500ms}},
                            {HealthCheck, {false, Frequency::Monthly, {}}}};
    EXPECT_EQ(Schedules::encode(schedule),
              R"(["temporaryFiles",{"enabled":true,"frequency":"Cada día","lastRun":1.5},)"
              R"("healthCheck",{"enabled":false,"frequency":"Cada mes"}])");

    EXPECT_EQ(Schedules::decode(R"([
        "healthCheck", {"enabled": true, "frequency": "Cada semana"},
        "temporaryFiles", {"lastRun": 1.5, "other": 1, "frequency": "Cada d\u00eda", "enabled": true},
        "healthCheck", {"enabled": false, "frequency": "Cada mes", "lastRun": null}])"),
              schedule);
    EXPECT_EQ(Schedules::decode("[]"), Schedule());
}

TEST(Schedule, IsUnreadableAsAWhole)
{
    for (const char *pair : {
             R"("oldLogs")",
             R"("OldLogs", {"enabled": true, "frequency": "Cada mes"})",
             R"("oldLogs", [])",
             R"("oldLogs", {"enabled": 1, "frequency": "Cada mes"})",
             R"("oldLogs", {"enabled": true, "frequency": "Cada dia"})",
             R"("oldLogs", {"enabled": true, "frequency": "Cada mes", "lastRun": "1"})",
         }) {
        const QByteArray sound = R"(["healthCheck", {"enabled": true, "frequency": "Cada mes"}, )";
        EXPECT_FALSE(Schedules::decode(sound + pair + "]")) << pair;
    }
    EXPECT_FALSE(Schedules::decode("{}"));
}

TEST_F(SchedulePolicyTest, RunsATaskOnlyWhenEveryConditionHolds)
{
    constexpr SystemLoad calm{0.29, Warning, 30s};
    const struct {
        const char *what;
        Date now;
        SystemLoad load;
        std::chrono::seconds calmFor;
        std::optional<std::chrono::seconds> sinceLastRun;
        bool runs;
    } cases[] = {
        {"night begins", at(23), calm, 180s, days(7) - 6h, true},
        {"night ends", at(5, 59), calm, 180s, days(7), true},
        {"evening", at(22, 59), calm, 599s, days(9), false},
        {"morning", at(6), calm, 599s, days(9), false},
        {"not due tonight", at(1), calm, 1h, days(7) - 6h - 1min, false},
        {"not calm for long", at(1), calm, 179s, days(9), false},
        {"typing", at(1), {0, Normal, 29'900ms}, 1h, days(9), false},
        {"busy", at(1), {0.3, Normal, 1h}, 1h, days(9), false},
        {"out of memory", at(1), {0, Critical, 1h}, 1h, days(9), false},
        {"two days late", at(12), calm, 600s, days(9), true},
        {"not late enough", at(12), calm, 1h, days(9) - 1s, false},
        {"never ran", at(12), calm, 600s, std::nullopt, true},
    };
    for (const auto &[what, now, load, calmFor, sinceLastRun, runs] : cases) {
        const Schedule settings = weekly(sinceLastRun.transform([&](auto age) { return now - age; }));
        EXPECT_EQ(SchedulePolicy::tasksToRun(settings, load, calmFor, now),
                  std::vector<MaintenanceTask>(runs ? 1 : 0, OldLogs))
            << what;
    }
}

TEST_F(SchedulePolicyTest, StaysAwakeFromTenUntilSixWhilePluggedInAndSomethingIsComingDue)
{
    for (const auto [now, stays] : {std::pair(at(21, 59), false), {at(22), true}, {at(5, 59), true}, {at(6), false}}) {
        EXPECT_EQ(SchedulePolicy::shouldStayAwake(weekly(now - days(7) + 6h), true, now), stays);
        EXPECT_FALSE(SchedulePolicy::shouldStayAwake(weekly(now - days(7) + 7h), true, now));
        EXPECT_FALSE(SchedulePolicy::shouldStayAwake(weekly({}), false, now));
    }
}

TEST(CalmTimer, StartsAgainAfterABusyTickOrAGap)
{
    CalmTimer timer;
    const struct {
        std::chrono::seconds time;
        double cpu;
        std::chrono::seconds calmFor;
    } ticks[] = {{0s, 0.1, 0s}, {60s, 0.1, 60s}, {120s, 0.5, 0s}, {180s, 0.1, 0s}, {360s, 0.1, 180s}, {541s, 0.1, 0s}};
    for (const auto &[time, cpu, calmFor] : ticks)
        EXPECT_EQ(timer.add({.cpu = cpu}, at(1) + time), calmFor) << time.count();
}
