#pragma once

#include <QString>

#include <array>
#include <optional>

/// What automatic maintenance can do, in the order that every list and every run follows.
enum class MaintenanceTask { TemporaryFiles, OldLogs, UnusedCaches, HealthCheck };

namespace MaintenanceTasks {

inline constexpr std::array allCases{MaintenanceTask::TemporaryFiles, MaintenanceTask::OldLogs,
                                     MaintenanceTask::UnusedCaches, MaintenanceTask::HealthCheck};

/// The stored form.
[[nodiscard]] QString rawValue(MaintenanceTask task);
[[nodiscard]] std::optional<MaintenanceTask> fromRawValue(const QString &text);

[[nodiscard]] QString title(MaintenanceTask task);
[[nodiscard]] QString explanation(MaintenanceTask task);

} // namespace MaintenanceTasks
