#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

#include <QStringList>

#include <functional>

/// Finds what applications that are gone have left in the Library. It is a guess, so whatever may still belong to an
/// installed application is left out and the rest is only offered for review.
class OrphanScanner {
public:
    /// Whether the system knows an application with that identifier. It is asked from the scanning thread.
    using IsKnown = std::function<bool(const QString &bundleID)>;

    /// The folders default to the system's two and the user's "Applications".
    OrphanScanner(Path home, std::optional<std::vector<Path>> applicationFolders, IsKnown isKnown);

    [[nodiscard]] std::vector<Path> allowedRoots() const;

    /// Largest first. Nothing when no application can be read at all, since everything would then look orphaned.
    [[nodiscard]] std::vector<ScanItem> scan() const;

    /// The identifier that the name of a Library entry carries.
    [[nodiscard]] static std::optional<QString> bundleID(QString entryName);

private:
    /// In lower case.
    [[nodiscard]] QStringList installedIDs() const;

    Path m_home;
    std::vector<Path> m_applicationFolders;
    IsKnown m_isKnown;
};
