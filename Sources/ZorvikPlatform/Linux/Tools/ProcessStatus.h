#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `ps -Axo pid=,pcpu=,rss=,comm=`. The processor column is recent use, which the kernel does not keep, so the
/// processes are watched for a moment.
[[nodiscard]] std::optional<ToolResult> ps(const ToolCall &call);

} // namespace Tools
