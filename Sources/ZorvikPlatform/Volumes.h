#pragma once

#include "ZorvikPlatform/Path.h"

#include <vector>

namespace Volumes {

/// Where the disks, sticks and cards that are not part of the machine are mounted, in the order of mounting.
/// `root` is where the kernel's files are looked for.
[[nodiscard]] std::vector<Path> external(const Path &root = "/");

} // namespace Volumes
