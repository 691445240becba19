#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

#include <QSet>
#include <QStringList>

/// The one policy that says what must never be removed, and why. Making one reads the disk; any thread may use it.
class PathGuard {
public:
    explicit PathGuard(const Path &home);

    /// The localised reason, or nothing when the location may be removed.
    [[nodiscard]] std::optional<QString> blockReason(const Path &url) const;

    /// The items that have no block reason, in their order.
    [[nodiscard]] std::vector<ScanItem> removable(std::vector<ScanItem> items) const;

    /// Whether the location stands for a cloud file whose content is not on this disk.
    [[nodiscard]] static bool isCloudPlaceholder(const Path &url);

private:
    [[nodiscard]] std::optional<QString> systemReason(const QString &path) const;
    [[nodiscard]] std::optional<QString> personalReason(const QString &path, const Path &url) const;
    [[nodiscard]] bool isSystemComponent(const QString &path) const;

    // Absolute, in the form in which locations are compared. A folder that is a link is listed both where it lies and
    // where it leads, since what is inside it is judged at the second place.
    QStringList m_systemTrees;
    QString m_removableMedia;
    QStringList m_homesFolders;
    QSet<QString> m_mainFolders;
    QStringList m_personalTrees;
    QStringList m_containers;
    QString m_cloudDocuments;
};
