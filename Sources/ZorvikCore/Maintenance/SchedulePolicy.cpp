#include "ZorvikCore/Maintenance/SchedulePolicy.h"

using namespace std::chrono_literals;

namespace {

struct Rules {
    std::chrono::seconds calmNeeded;
    std::chrono::seconds lookAhead; ///< A task is taken if it is due that long after now.
};

constexpr Rules night{3min, 6h};
constexpr Rules day{10min, -48h};
constexpr auto idleNeeded = 30s;
constexpr auto longestGap = 3min;

int hourOf(Date date)
{
    return Dates::toDateTime(date).time().hour();
}

std::vector<MaintenanceTask> tasksDue(const Schedule &settings, Date date)
{
    std::vector<MaintenanceTask> tasks;
    for (const auto &[task, setting] : settings) {
        if (setting.isDue(date))
            tasks.push_back(task);
    }
    return tasks;
}

} // namespace

Date::duration CalmTimer::add(const SystemLoad &load, Date now)
{
    const bool followsGap = now - std::exchange(m_previousTick, now) > longestGap;
    if (!load.isCalm())
        m_start.reset();
    else if (followsGap || !m_start)
        m_start = now;
    return now - m_start.value_or(now);
}

bool SchedulePolicy::isNight(Date date)
{
    const int hour = hourOf(date);
    return hour >= nightStart || hour < nightEnd;
}

std::vector<MaintenanceTask> SchedulePolicy::tasksToRun(const Schedule &settings, const SystemLoad &load,
                                                        Date::duration calmFor, Date now)
{
    const Rules &rules = isNight(now) ? night : day;
    if (!load.isCalm() || calmFor < rules.calmNeeded || load.idle < idleNeeded)
        return {};
    return tasksDue(settings, now + rules.lookAhead);
}

bool SchedulePolicy::shouldStayAwake(const Schedule &settings, bool pluggedIn, Date now)
{
    return pluggedIn && (isNight(now) || hourOf(now) == nightStart - 1)
        && !tasksDue(settings, now + night.lookAhead).empty();
}

Schedule SchedulePolicy::defaultSettings(Date now)
{
    return {
        {MaintenanceTask::TemporaryFiles, TaskSetting::dueAt(now, Frequency::Daily)},
        {MaintenanceTask::OldLogs, TaskSetting::dueAt(now, Frequency::Weekly)},
        {MaintenanceTask::UnusedCaches, TaskSetting::dueAt(now, Frequency::Weekly)},
        {MaintenanceTask::HealthCheck, TaskSetting::dueAt(now, Frequency::Daily)},
    };
}
