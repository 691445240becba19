#pragma once

#include "ZorvikPlatform/Path.h"

#include <QUrl>

/// Handing things to the user's other programs. Every call blocks briefly, and is false when no program took it.
namespace Desktop {

enum class SettingsPage { Privacy, LoginItems, Network, InternetAccounts };

[[nodiscard]] bool openUrl(const QUrl &url);
[[nodiscard]] bool openFolder(const Path &folder);
[[nodiscard]] bool openTrash();
[[nodiscard]] bool openSettings(SettingsPage page);
[[nodiscard]] bool openActivityMonitor();

/// Shows the item selected in the file manager. The item itself is never opened.
[[nodiscard]] bool reveal(const Path &item);

/// Whether one of the desktop's own applications goes by that identifier.
[[nodiscard]] bool knowsApplication(const QString &identifier);

} // namespace Desktop
