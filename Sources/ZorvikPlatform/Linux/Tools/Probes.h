#pragma once

#include "ZorvikPlatform/SystemTools.h"

/// The network tools for which Debian has a program that does the same.
namespace Tools {

[[nodiscard]] std::optional<ToolResult> ping(const ToolCall &call);
[[nodiscard]] std::optional<ToolResult> traceroute(const ToolCall &call);
[[nodiscard]] std::optional<ToolResult> dig(const ToolCall &call);

/// `dscacheutil -flushcache`. It fails where systemd-resolved keeps no cache.
[[nodiscard]] std::optional<ToolResult> dscacheutil(const ToolCall &call);

} // namespace Tools
