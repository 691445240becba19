#pragma once

#include <QStringList>

#include <sys/types.h>

/// Starting the desktop's own programs, which go by different names on different desktops.
namespace Launcher {

/// Starts the first of the command lines whose program is installed, and does not wait for it.
[[nodiscard]] bool startFirstOf(const QList<QStringList> &commands);

/// Starts the command line once the process has wholly ended, and does not wait for it.
[[nodiscard]] bool startOnceEnded(pid_t process, const QStringList &command);

} // namespace Launcher
