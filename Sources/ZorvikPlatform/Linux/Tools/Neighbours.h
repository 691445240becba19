#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `arp -an -i INTERFACE`: the complete rows of the kernel's neighbour table.
[[nodiscard]] std::optional<ToolResult> arp(const ToolCall &call);

} // namespace Tools
