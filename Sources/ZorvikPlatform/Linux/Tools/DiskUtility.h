#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `diskutil info /`, for the disk's opinion of its own health, and `diskutil info -plist /System/Volumes/Data`, for
/// the sizes of the volume that holds the home, and what it uses where that is not the system's volume too.
[[nodiscard]] std::optional<ToolResult> diskutil(const ToolCall &call, const Path &root);

} // namespace Tools
