#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `diskutil info /`, for the disk's opinion of its own health, and `diskutil info -plist /System/Volumes/Data`, for
/// the sizes of the volume that holds the home.
[[nodiscard]] std::optional<ToolResult> diskutil(const ToolCall &call, const Path &root);

} // namespace Tools
