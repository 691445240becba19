#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <optional>

/// The startup disk in four parts, in bytes, or in two where nothing tells whose the space in use is.
struct StorageBreakdown {
    qint64 system = 0;
    qint64 apps = 0;
    qint64 user = 0;
    qint64 free = 0;
    qint64 undivided = 0; ///< In use, but not told apart; the three parts before it are then 0.

    [[nodiscard]] qint64 total() const { return system + apps + user + undivided + free; }
    [[nodiscard]] bool isSplit() const { return undivided == 0; }

    /// `data` is what the data volume uses. However the readings disagree, no part is negative.
    [[nodiscard]] static StorageBreakdown make(qint64 total, qint64 free, qint64 data, qint64 apps);

    /// Only what is used and what is free.
    [[nodiscard]] static StorageBreakdown unsplit(qint64 total, qint64 free);

    /// Blocks, for seconds when there are many applications. Nothing when the disk utility gives no sizes.
    [[nodiscard]] static std::optional<StorageBreakdown> read();

    /// From what the disk utility says of the data volume. Where it does not say what that volume uses, no volume of
    /// its own holds the users' data, and the home is measured instead; when part of it cannot be read, the use is
    /// left undivided.
    [[nodiscard]] static std::optional<StorageBreakdown> read(const QByteArray &answer, const Path &home);

    bool operator==(const StorageBreakdown &) const = default;
};
