#pragma once

#include "ZorvikPlatform/Path.h"

#include <expected>

namespace Trash {

/// Moves one entry to the user's Trash, from where the desktop can put it back. An entry that is refused stays where
/// it is, and the error is the system's reason. Features remove through Trasher, never through this.
[[nodiscard]] std::expected<void, QString> move(const Path &path);

} // namespace Trash
