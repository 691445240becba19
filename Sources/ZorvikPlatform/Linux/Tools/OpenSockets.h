#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `lsof -nP -i -F pcuPTn`, from the kernel's socket tables.
[[nodiscard]] std::optional<ToolResult> lsof(const ToolCall &call);

/// `nettop -P -L 1 -J bytes_in,bytes_out`. The kernel counts for each TCP socket, not for each process, so the totals
/// are kept here from call to call. What a socket moves between the last call and its closing is not seen.
[[nodiscard]] std::optional<ToolResult> nettop(const ToolCall &call);

} // namespace Tools
