#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `dns-sd -B TYPE DOMAIN` and `dns-sd -L [--] NAME TYPE DOMAIN`, from Avahi. Nothing when Avahi does not run.
/// It is asked over the system bus, so that no announced name comes near a real command line.
[[nodiscard]] std::optional<ToolResult> dnsSd(const ToolCall &call);

} // namespace Tools
