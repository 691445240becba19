#pragma once

#include <QString>

namespace Notifications {

/// Hands a notice to the desktop and waits, a second at most, until it is taken. False when nobody took it.
bool post(const QString &title, const QString &body);

} // namespace Notifications
