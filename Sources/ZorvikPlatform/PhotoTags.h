#pragma once

#include "ZorvikPlatform/FileSystem.h"

/// What a camera or an editor wrote about a photo, in the picture's file or in an XMP file beside it.
struct PhotoTags {
    std::optional<Date> date; ///< When it was taken.
    std::optional<int> rating;
    bool hasEditHistory = false;
    QString comment;
    std::optional<QString> burstID;

    /// Reads headers, not pixels. Nothing when the file's format is unknown or its header is damaged.
    [[nodiscard]] static std::optional<PhotoTags> read(const File &file);
};
