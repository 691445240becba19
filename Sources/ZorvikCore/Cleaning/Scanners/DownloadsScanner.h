#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds the downloads that are large or have long gone unused, and measures the Trash.
class DownloadsScanner {
public:
    explicit DownloadsScanner(const Path &home);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_downloads}; }
    [[nodiscard]] std::vector<ScanItem> scan(qint64 largerThan, qint64 olderThanDays, Date now) const;

    /// Nothing when the Trash may not be listed. One that does not exist yet is empty.
    [[nodiscard]] std::optional<qint64> trashSize() const;

private:
    Path m_downloads;
    Path m_trash;
};
