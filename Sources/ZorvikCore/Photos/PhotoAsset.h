#pragma once

#include "ZorvikCore/Photos/PhotoMetrics.h"

/// What the library knows of a photo without looking at its pixels.
struct PhotoAsset {
    QString id;
    Date date;
    qint64 fileSize = 0;
    bool isFavorite = false;
    bool isEdited = false;
    bool isScreenshot = false;
    std::optional<QString> burstID;
    PhotoRevision revision;

    /// From the header of the file at `place` below `root`, and from the sidecars that editors leave beside it.
    /// Nothing when no regular file is there: a link is not a photo.
    [[nodiscard]] static std::optional<PhotoAsset> read(const Path &root, const Path &place);

    /// An identifier is the photo's place in the library, with what is not text percent-encoded.
    [[nodiscard]] static QString idOf(const Path &place);
    [[nodiscard]] static Path placeOf(const QString &id);
};
