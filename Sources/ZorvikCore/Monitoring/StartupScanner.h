#pragma once

#include "ZorvikPlatform/Path.h"

#include <vector>

/// A launch agent. Its file is its identity.
struct StartupItem {
    Path plist;
    QString label;
    QString program;
    bool runsAtLogin = false;
    bool removable = false;

    [[nodiscard]] const Path &id() const { return plist; }

    bool operator==(const StartupItem &) const = default;
};

/// Lists the launch agents of one user and of the machine. It only reports: removal goes through Trasher.
class StartupScanner {
public:
    StartupScanner(const Path &home, Path systemFolder);

    /// The user's own folder alone.
    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_userFolder}; }

    /// The user's agents by label, then the machine's by label. What cannot be read is left out.
    [[nodiscard]] std::vector<StartupItem> scan() const;

private:
    Path m_userFolder;
    Path m_systemFolder;
};
