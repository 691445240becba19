#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// "-r cache": the desktop's thumbnail cache goes to the Trash, and file managers fill a new one.
[[nodiscard]] std::optional<ToolResult> qlmanage(const ToolCall &call);

} // namespace Tools
