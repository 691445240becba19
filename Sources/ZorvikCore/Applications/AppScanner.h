#pragma once

#include "ZorvikCore/Applications/InstalledApp.h"
#include "ZorvikCore/Cleaning/ScanItem.h"

#include <span>

/// Lists the applications that are installed, other than the system's own, and finds the files of each.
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

    /// The bundle first, then what the application left in the Library. A developer's folder is offered whole only
    /// when none of the other `installed` applications is from that developer.
    [[nodiscard]] std::vector<ScanItem> files(const InstalledApp &app, std::span<const InstalledApp> installed) const;
    [[nodiscard]] std::vector<ScanItem> files(const InstalledApp &app) const { return files(app, installedApps()); }

    [[nodiscard]] std::vector<Path> allowedRoots() const;

private:
    Path m_home;
    std::vector<Path> m_applicationFolders;
};
