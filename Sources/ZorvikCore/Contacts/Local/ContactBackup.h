#pragma once

#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Path.h"

#include <QStringList>

#include <expected>
#include <optional>

/// The vCard file that is written before any card changes. It is the user's to keep.
namespace ContactBackup {

[[nodiscard]] Path defaultFolder();

/// A new file, named after `now`, that is on the disk and has been read back whole.
[[nodiscard]] std::expected<Path, QString> write(const QStringList &cards, const Path &folder, Date now);

/// The text of one card with the note and the photo added, where it has none.
[[nodiscard]] QString complete(QString card, const QString &note, const std::optional<QByteArray> &photo);

} // namespace ContactBackup
