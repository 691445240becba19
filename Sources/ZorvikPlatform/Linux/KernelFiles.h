#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <optional>
#include <vector>

/// Reading /proc and /sys.
namespace KernelFiles {

/// In order of their names; none when the folder is not there.
[[nodiscard]] std::vector<Path> entries(const Path &folder);

/// Without the final line feed.
[[nodiscard]] std::optional<QByteArray> text(const Path &file);

/// Nothing unless the file holds one whole number.
[[nodiscard]] std::optional<qint64> integer(const Path &file);

} // namespace KernelFiles
