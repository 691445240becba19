#pragma once

#include "ZorvikPlatform/UserProcess.h"

#include <optional>
#include <set>

/// The applications that the user may quit from Zorvik, at one moment: neither the desktop nor Zorvik itself.
class QuittableApps {
public:
    /// Waits for the window system, so it is read along with a snapshot and then asked for each row.
    [[nodiscard]] static QuittableApps read();

    [[nodiscard]] std::optional<UserProcess> quittableApp(qint32 pid) const;
    [[nodiscard]] std::set<qint32> pids() const;

private:
    std::vector<UserProcess> m_applications;
};
