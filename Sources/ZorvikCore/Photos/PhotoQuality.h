#pragma once

#include "ZorvikCore/Photos/PhotoMetrics.h"

namespace PhotoQuality {

/// A photo whose sharpness is lower is blurry.
inline constexpr double blurThreshold = 25;

/// From 0 to 100, against the sharpest and the largest photo of the same group.
[[nodiscard]] int score(const PhotoMetrics &photo, double maxSharpness, qint64 maxPixels);

} // namespace PhotoQuality
