#pragma once

#include "ZorvikCore/Photos/FeaturePrint.h"
#include "ZorvikPlatform/FaceDetector.h"

#include <optional>
#include <span>

/// Measures one picture that is reduced already. It never fails: what cannot be measured is left empty.
namespace ImageAnalyzer {

struct Result {
    double sharpness = 0;
    quint64 hash = 0;
    FeaturePrint featurePrint;
    std::optional<double> faceQuality; ///< Of the best face, from 0 to 1.
    std::optional<double> eyesOpen;    ///< Of the face whose eyes are most closed, from 0 to 1.
    std::optional<double> smile;       ///< The mean of all faces, from 0 to 1.
};

/// `faces` are those that a FaceDetector found in the image.
[[nodiscard]] Result analyze(const QImage &image, std::span<const Face> faces);

/// The variance of the Laplacian of a grey copy of at most 512 pixels a side.
[[nodiscard]] double sharpness(const QImage &image);

/// One bit for each pixel of a 9 × 8 grey copy that is darker than its left neighbour, the first one highest.
[[nodiscard]] quint64 differenceHash(const QImage &image);

} // namespace ImageAnalyzer
