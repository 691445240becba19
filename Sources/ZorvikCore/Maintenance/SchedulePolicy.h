#pragma once

#include "ZorvikCore/Maintenance/Schedule.h"
#include "ZorvikCore/Monitoring/ResourceSampler.h"

#include <vector>

/// How busy the machine and its user are.
struct SystemLoad {
    double cpu = 0;
    MemoryPressure pressure = MemoryPressure::Normal;
    std::chrono::milliseconds idle{}; ///< Since the last input.

    [[nodiscard]] bool isCalm() const { return cpu < 0.3 && pressure != MemoryPressure::Critical; }
};

/// Counts how long the machine has been calm, from one load a minute.
class CalmTimer {
public:
    /// A gap in the loads, as after sleep, starts the count again: nobody knows what happened in it.
    Date::duration add(const SystemLoad &load, Date now);

private:
    Date m_previousTick;
    std::optional<Date> m_start;
};

/// Decides what runs, and when. Hours are those of the user's time zone; nothing here reads a clock.
namespace SchedulePolicy {

inline constexpr int nightStart = 23;
inline constexpr int nightEnd = 6;

[[nodiscard]] bool isNight(Date date);

/// At night, what falls due within six hours; by day, only what is two days late.
[[nodiscard]] std::vector<MaintenanceTask> tasksToRun(const Schedule &settings, const SystemLoad &load,
                                                      Date::duration calmFor, Date now);

/// From an hour before the night until it ends, while some task is waiting for it.
[[nodiscard]] bool shouldStayAwake(const Schedule &settings, bool pluggedIn, Date now);

/// Every task on, and due at `now`.
[[nodiscard]] Schedule defaultSettings(Date now);

} // namespace SchedulePolicy
