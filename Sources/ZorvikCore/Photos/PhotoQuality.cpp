#include "ZorvikCore/Photos/PhotoQuality.h"

#include <cmath>

int PhotoQuality::score(const PhotoMetrics &photo, double maxSharpness, qint64 maxPixels)
{
    const double sharpness = maxSharpness > 0 ? photo.sharpness / maxSharpness : 0;
    const double size = maxPixels > 0 ? double(photo.pixels()) / double(maxPixels) : 0;

    double base = 0.30 * size + 0.70 * sharpness;
    if (photo.faceQuality) {
        const double face =
            0.35 * *photo.faceQuality + 0.15 * photo.eyesOpen.value_or(0.5) + 0.05 * photo.smile.value_or(0);
        base = 0.15 * size + (0.30 * sharpness + face);
    }
    const double value = 0.8 * base + (photo.isFavorite ? 0.15 : 0) + (photo.isEdited ? 0.08 : 0);
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 100));
}
