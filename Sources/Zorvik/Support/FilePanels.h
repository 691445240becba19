#pragma once

#include "ZorvikPlatform/Path.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

// Modal panels. They give nothing when the user cancels, and resume on the same terms as background().

QCoro::Task<std::optional<Path>> chooseFolder(QPointer<const QObject> owner);

/// Where to save a plain text.
QCoro::Task<std::optional<Path>> chooseTextFile(QPointer<const QObject> owner, QString proposedName);
