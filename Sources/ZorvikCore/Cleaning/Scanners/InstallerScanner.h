#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

#include <QSet>
#include <QStringList>

/// Finds the disk images, packages and archives that lie directly in Downloads and on the Desktop.
class InstallerScanner {
public:
    /// What is not given is looked up, which blocks. Images are named by their path with every link resolved.
    explicit InstallerScanner(const Path &home, std::optional<QStringList> installedApps = std::nullopt,
                              std::optional<QSet<QString>> mountedImages = std::nullopt);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return m_folders; }
    [[nodiscard]] std::vector<ScanItem> scan(qint64 archiveAgeDays, Date now) const;

    [[nodiscard]] static QSet<QString> currentlyMounted();

    /// The attached images in the disk-image tool's property list.
    [[nodiscard]] static QSet<QString> mountedImages(const QByteArray &data);

    /// The application whose name begins the installer's; the longest, when several do.
    [[nodiscard]] static std::optional<QString> installedMatch(const QString &fileName, const QStringList &apps);

private:
    [[nodiscard]] Advice advice(const Path &url, bool isArchive, qint64 age) const;

    std::vector<Path> m_folders;
    QStringList m_installedApps;
    QSet<QString> m_mountedImages;
};
