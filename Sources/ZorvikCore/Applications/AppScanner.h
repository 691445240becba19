#pragma once

#include "ZorvikCore/Applications/InstalledApp.h"

#include <vector>

/// Lists the applications that are installed, other than the system's own.
class AppScanner {
public:
    /// The folders default to the system's and the user's "Applications".
    explicit AppScanner(Path home, std::optional<std::vector<Path>> applicationFolders = std::nullopt);

    [[nodiscard]] const Path &home() const { return m_home; }
    [[nodiscard]] const std::vector<Path> &applicationFolders() const { return m_applicationFolders; }

    /// By name. A bundle that cannot be read is left out.
    [[nodiscard]] std::vector<InstalledApp> installedApps() const;

    /// "Universal", "Apple Silicon" or "Intel".
    [[nodiscard]] static std::optional<QString> architecture(const Path &bundle);

private:
    Path m_home;
    std::vector<Path> m_applicationFolders;
};
