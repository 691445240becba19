#pragma once

#include "ZorvikCore/Cleaning/Safety.h"
#include "ZorvikCore/Photos/PhotoMetrics.h"

#include <QHash>

enum class PhotoGroupKind { Duplicate, Similar, Clutter };

inline constexpr std::array photoGroupKinds{PhotoGroupKind::Duplicate, PhotoGroupKind::Similar,
                                            PhotoGroupKind::Clutter};

[[nodiscard]] L10n::Key rawValue(PhotoGroupKind kind);

struct PhotoGroup {
    PhotoGroupKind kind = PhotoGroupKind::Duplicate;
    std::vector<PhotoMetrics> photos; ///< Best first.
    QHash<QString, int> scores;       ///< By photo, as they were when the group was made.

    /// Scores the photos against each other and orders them.
    [[nodiscard]] static PhotoGroup make(PhotoGroupKind kind, std::vector<PhotoMetrics> photos);

    [[nodiscard]] QString id() const;

    /// Poor photos have no best one.
    [[nodiscard]] std::optional<QString> bestID() const;

    /// Whether deleting that photo of the group is advised.
    [[nodiscard]] Safety safety(const PhotoMetrics &photo) const;

    /// Nothing when too few photos are left to be a group.
    [[nodiscard]] std::optional<PhotoGroup> removing(const PhotoIDs &ids) const;

    /// Whether deleting these photos would leave no copy of what the group shows.
    [[nodiscard]] bool isEmptiedBy(const PhotoIDs &ids) const;

    bool operator==(const PhotoGroup &) const = default;
};
