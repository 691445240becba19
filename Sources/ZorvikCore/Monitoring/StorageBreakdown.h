#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <optional>

/// The startup disk in four parts, in bytes.
struct StorageBreakdown {
    qint64 system = 0;
    qint64 apps = 0;
    qint64 user = 0;
    qint64 free = 0;

    [[nodiscard]] qint64 total() const { return system + apps + user + free; }

    /// `data` is what the data volume uses. However the readings disagree, no part is negative.
    [[nodiscard]] static StorageBreakdown make(qint64 total, qint64 free, qint64 data, qint64 apps);

    /// Blocks, for seconds when there are many applications. Nothing when the disk utility gives no sizes.
    [[nodiscard]] static std::optional<StorageBreakdown> read();

    /// What read() makes of the disk utility's report on the data volume, with `applications` measured as the
    /// applications folder, only once the report has given all three sizes.
    [[nodiscard]] static std::optional<StorageBreakdown> read(const QByteArray &report, const Path &applications);

    bool operator==(const StorageBreakdown &) const = default;
};
