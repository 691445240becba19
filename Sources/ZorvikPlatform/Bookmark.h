#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <expected>
#include <optional>

/// A reference to a folder that can be stored.
namespace Bookmark {

[[nodiscard]] std::expected<QByteArray, QString> make(const Path &folder);

/// Nothing while the folder is not there; it may come back with its disk.
[[nodiscard]] std::optional<Path> resolve(const QByteArray &bookmark);

} // namespace Bookmark
