#pragma once

#include "ZorvikPlatform/FileSystem.h"

#include <QImage>

/// A picture file, decoded at the size that is needed. The format is told from the contents, and access dates stay.
struct PictureFile {
    QImage image;   ///< Upright and in sRGB. Of an animation or of several pages, the first.
    QSize fullSize; ///< Upright too.
    bool hasMoreFrames = false;

    /// Fitted into a square of `side` pixels and never enlarged. Nothing for a file that is cut short, is no picture
    /// or is too large to be one. Blocks, also while other threads hold the memory that decoding may take.
    [[nodiscard]] static std::optional<PictureFile> read(const Path &path, int side);
};
