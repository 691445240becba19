#pragma once

#include "ZorvikPlatform/Path.h"

#include <chrono>
#include <optional>
#include <vector>

/// The kernel's process table. Every answer about one process is absent once that process has gone.
namespace Processes {

struct Description {
    QString name; ///< In full, and of the process's own choosing: it can hold any character.
    qint64 residentBytes = 0;
};

/// In ascending order.
[[nodiscard]] std::vector<qint32> all();

[[nodiscard]] std::optional<Description> describe(qint32 pid);

[[nodiscard]] std::optional<Path> executable(qint32 pid);

/// Of all its threads since it started.
[[nodiscard]] std::optional<std::chrono::nanoseconds> processorTime(qint32 pid);

[[nodiscard]] bool belongsToUser(qint32 pid);

} // namespace Processes
