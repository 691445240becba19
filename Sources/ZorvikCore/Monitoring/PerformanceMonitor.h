#pragma once

#include "ZorvikCore/Monitoring/SystemSnapshot.h"

namespace PerformanceMonitor {

/// Blocks while the processes are watched, about half a second.
[[nodiscard]] SystemSnapshot snapshot();

/// Rows of "pid pcpu rss command". One that is malformed is left out.
[[nodiscard]] std::vector<ProcessUsage> parse(const QString &ps);

} // namespace PerformanceMonitor
