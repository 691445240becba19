#pragma once

#include "ZorvikCore/Applications/InstalledApp.h"
#include "ZorvikPlatform/UserProcess.h"

/// Ends an application's processes before its bundle is moved. Both operations block.
namespace AppQuitter {

/// Those started from this bundle, or from any other with its identifier. Never Zorvik itself.
[[nodiscard]] std::vector<UserProcess> running(const InstalledApp &app);

/// Whether all that were running at the call have ended within `timeout`.
[[nodiscard]] bool quit(const InstalledApp &app, bool force, std::chrono::milliseconds timeout);

} // namespace AppQuitter
