#pragma once

#include "ZorvikCore/Disk/Walker.h"

namespace FileSizer {

/// The space that emptying the Trash would give back: the allocated size of a file, or of all the regular files
/// below a folder. Zero for a link and for whatever cannot be read.
[[nodiscard]] qint64 size(const Path &url, const Walker::Options &options = {});

/// The same, but nothing when the entry, or any folder below it, cannot be read, so that the size would be too small.
[[nodiscard]] std::optional<qint64> wholeSize(const Path &url, const Walker::Options &options = {});

} // namespace FileSizer
