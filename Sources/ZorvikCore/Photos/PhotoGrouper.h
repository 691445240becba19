#pragma once

#include "ZorvikCore/Photos/PhotoGroup.h"

#include <span>

/// Sorts analysed photos into groups. Its functions are pure, and their work grows linearly with the photos.
namespace PhotoGrouper {

inline constexpr float duplicateDistance = 0.25F;
inline constexpr float similarDistance = 0.6F;

/// Duplicates, then bursts, then runs of similar photos, then one group of poor photos. A photo goes to the first of
/// these that it qualifies for.
[[nodiscard]] std::vector<PhotoGroup> group(std::span<const PhotoMetrics> photos, Date now);

/// The first stage of group(): the sets of photos that measure as one picture, as indices in date order.
[[nodiscard]] std::vector<std::vector<size_t>> duplicates(std::span<const PhotoMetrics> photos);

/// The copies that are proposed for deletion: never the best photo, a favourite or an edited one.
[[nodiscard]] PhotoIDs preselected(std::span<const PhotoGroup> groups);

/// The largest float for prints that cannot be compared.
[[nodiscard]] float distance(const FeaturePrint &first, const FeaturePrint &second);

} // namespace PhotoGrouper
