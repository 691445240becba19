#pragma once

#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Photos/PhotoGroup.h"
#include "ZorvikCore/Photos/PhotoLibrary.h"

/// What the photo cleanup does with a library. Every function blocks.
namespace PhotoLibraryService {

struct ScanResult {
    std::vector<PhotoMetrics> photos; ///< Newest first.
    qint64 skipped = 0;
    qint64 downloaded = 0;
    qint64 onlyInCloud = 0; ///< Those of the skipped that the network would have brought.
};

/// Called from a worker thread after every tenth photo and after the last, never twice at once.
using Progress = std::function<void(qint64 done, qint64 total)>;

/// Analyses the newest photos, four at a time. After `stop` it finishes the ones that have begun, and no more.
[[nodiscard]] ScanResult scan(const PhotoLibrary &library, std::optional<size_t> limit, bool includeCloud,
                              const Progress &progress, const std::stop_token &stop = {});

/// Fitted into a square of `side` pixels. Null when the photo is gone or cannot be read.
[[nodiscard]] QImage preview(const PhotoLibrary &library, const QString &id, int side);

/// The photos of these groups that have gone or changed since they were analysed.
[[nodiscard]] PhotoIDs outdated(const PhotoLibrary &library, std::span<const PhotoGroup> groups);

/// A photo is in at most one of the sets. One that is in neither could not be moved, and is where it was.
struct Deletion {
    PhotoIDs moved;
    PhotoIDs outdated;
    qint64 refused = 0;
    std::optional<QString> firstReason;
};

/// Moves the photos of `groups` that are among `ids` to the Trash, and logs each attempt. It leaves a photo that has
/// changed, and one whose group has lost every photo that was to be kept.
[[nodiscard]] Deletion deletePhotos(const PhotoLibrary &library, std::span<const PhotoGroup> groups,
                                    const PhotoIDs &ids, DeletionLog &log);

} // namespace PhotoLibraryService
