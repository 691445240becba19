#pragma once

#include <QStringList>

/// Starting the desktop's own programs, which go by different names on different desktops.
namespace Launcher {

/// Starts the first of the command lines whose program is installed, and does not wait for it.
[[nodiscard]] bool startFirstOf(const QList<QStringList> &commands);

} // namespace Launcher
