#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `hdiutil info -plist`: the attached images are the files behind the loop devices.
[[nodiscard]] std::optional<ToolResult> hdiutil(const ToolCall &call, const Path &sysRoot);

} // namespace Tools
