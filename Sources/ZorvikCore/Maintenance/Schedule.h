#pragma once

#include "ZorvikCore/Maintenance/MaintenanceTask.h"
#include "ZorvikPlatform/Date.h"

#include <map>

enum class Frequency { Daily, Weekly, Monthly };

namespace Frequencies {

inline constexpr std::array allCases{Frequency::Daily, Frequency::Weekly, Frequency::Monthly};

/// The stored form, which is also the key of its label.
[[nodiscard]] QString rawValue(Frequency frequency);

/// A month is thirty days.
[[nodiscard]] std::chrono::days interval(Frequency frequency);

} // namespace Frequencies

struct TaskSetting {
    bool enabled = false;
    Frequency frequency = Frequency::Weekly;
    std::optional<Date> lastRun;

    /// On, and due at exactly that moment.
    [[nodiscard]] static TaskSetting dueAt(Date date, Frequency frequency);

    [[nodiscard]] bool isDue(Date now) const;

    bool operator==(const TaskSetting &) const = default;
};

/// A task that is missing is off.
using Schedule = std::map<MaintenanceTask, TaskSetting>;

namespace Schedules {

/// One JSON array in which tasks and their settings alternate.
[[nodiscard]] QByteArray encode(const Schedule &schedule);

/// All of it or nothing.
[[nodiscard]] std::optional<Schedule> decode(const QByteArray &text);

} // namespace Schedules
