#pragma once

#include "ZorvikPlatform/SystemTools.h"

namespace Tools {

/// `diskutil info /`, for the disk's opinion of its own health, and `diskutil info -plist /System/Volumes/Data`, for
/// the sizes of the disk as a whole and what of it the Mac's data volume would hold.
[[nodiscard]] std::optional<ToolResult> diskutil(const ToolCall &call, const Path &root);

} // namespace Tools
