#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QString>

#include <optional>

/// Keeps the machine from falling asleep by itself for as long as it exists. It ends with the process, too.
class WakeLock {
public:
    /// `reason` is what the desktop shows to the user. Nothing when the system refuses. Blocks.
    [[nodiscard]] static std::optional<WakeLock> take(const QString &reason);

private:
    explicit WakeLock(Descriptor inhibitor);

    Descriptor m_inhibitor;
};
