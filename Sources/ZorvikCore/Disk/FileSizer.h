#pragma once

#include "ZorvikCore/Disk/Walker.h"

namespace FileSizer {

/// The space that emptying the Trash would give back: the allocated size of a file, or of all the regular files
/// below a folder. Zero for a link and for whatever cannot be read.
[[nodiscard]] qint64 size(const Path &url, const Walker::Options &options = {});

} // namespace FileSizer
