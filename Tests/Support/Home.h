#pragma once

#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Path.h"

#include <QStringList>
#include <QVariantMap>

/// Furnishing the throw-away home of a test. Relative paths start there, and missing folders are made.
namespace Home {

/// A whole second near the start of the test, for ages that must be exact.
[[nodiscard]] Date now();

[[nodiscard]] Path path(const Path &relative = {});

Path folder(const Path &relative);
Path write(const Path &relative, const QByteArray &contents);
Path writePropertyList(const Path &relative, const QVariantMap &dictionary);

/// A file that really takes `blocks` × 4,096 bytes.
Path file(const Path &relative, qint64 blocks = 1);
inline constexpr qint64 block = 4096;

Path link(const Path &relative, const Path &target);
Path fifo(const Path &relative);

/// Dates the entry and everything inside it, for access and modification alike.
Path age(const Path &relative, std::chrono::seconds age);

/// Takes every permission away.
Path lock(const Path &relative);

[[nodiscard]] QByteArray read(const Path &relative);

/// The names in the Trash, sorted.
[[nodiscard]] QStringList trashed();

/// Runs a shell command in the home, which must succeed, and gives its output.
QByteArray shell(const QByteArray &command);

} // namespace Home
