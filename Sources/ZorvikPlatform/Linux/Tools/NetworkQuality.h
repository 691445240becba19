#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `networkQuality -c [-C CONFIGURATION_URL] [-M SECONDS]`: a client of the public responsiveness test
/// (draft-ietf-ippm-responsiveness). It fills the line, first downward and then upward, and meanwhile times small
/// requests to the same server.
[[nodiscard]] std::optional<ToolResult> networkQuality(const ToolCall &call);

} // namespace Tools
