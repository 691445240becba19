#pragma once

#include "ZorvikPlatform/Path.h"

#include <optional>

/// Other people's running programs, by process id.
namespace Programs {

[[nodiscard]] quint32 ownUser();

/// Nothing when the process is gone or may not be looked at.
[[nodiscard]] std::optional<Path> executable(qint32 pid);

/// Whether the executable is one of the host's own services, from a folder that a Mac does not have.
[[nodiscard]] bool isHostService(const Path &executable);

/// Asks the process to end, or ends it by force. True when the system accepted the signal.
[[nodiscard]] bool terminate(qint32 pid, bool force);

} // namespace Programs
