#pragma once

#include "Zorvik/Support/Location.h"
#include "ZorvikCore/Cleaning/PathGuard.h"
#include "ZorvikCore/Disk/DiskScanner.h"

#include <memory>

/// A DiskEntry as the map and its list see it. The rows of one folder share their entries, so they are cheap to copy.
struct DiskRow {
    Q_GADGET
    Q_PROPERTY(qint64 rowId MEMBER id)
    Q_PROPERTY(Location file READ file)
    Q_PROPERTY(qint64 size READ size)
    Q_PROPERTY(bool isFolder READ isFolder)
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString blockReason READ blockReason)

public:
    qint64 id = 0;
    std::shared_ptr<const DiskEntry> entry;
    const PathGuard *pathGuard = nullptr; ///< Lives as long as `entry`.

    /// With new ids. It reads the disk.
    [[nodiscard]] static std::vector<DiskRow> listOf(std::vector<DiskEntry> entries);

    [[nodiscard]] Location file() const { return {entry->url}; }
    [[nodiscard]] qint64 size() const { return entry->size; }
    [[nodiscard]] bool isFolder() const { return entry->isFolder; }
    [[nodiscard]] QString symbol() const;

    /// Empty when the entry may be removed.
    [[nodiscard]] QString blockReason() const { return pathGuard->blockReason(entry->url).value_or(QString()); }

    [[nodiscard]] qint64 key() const { return id; }
    bool operator==(const DiskRow &) const = default;
};
