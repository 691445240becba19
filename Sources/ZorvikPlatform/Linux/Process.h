#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Process {

struct Options {
    bool usesCLocale = false; ///< For a tool whose output is parsed.
    bool keepsErrors = false; ///< Standard error joins the output instead of being dropped.
};

/// Starts exactly the executable that the call names, and waits for it. When its time is up, or the call or the
/// program is stopped, it gets SIGTERM and a moment later SIGKILL, along with whatever it has started.
[[nodiscard]] std::optional<ToolResult> run(const ToolCall &call, Options options = {});

} // namespace Process
