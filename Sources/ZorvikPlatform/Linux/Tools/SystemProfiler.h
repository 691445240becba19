#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `system_profiler SPPowerDataType -json`, as far as the battery's health goes.
[[nodiscard]] std::optional<ToolResult> systemProfiler(const ToolCall &call, const Path &root);

} // namespace Tools
