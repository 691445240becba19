#pragma once

#include <QImage>
#include <QPolygonF>

#include <memory>
#include <vector>

/// The outlines are in fractions of the face's box, and empty when they could not be traced.
struct Face {
    QRect box;             ///< In pixels. It can reach beyond the picture.
    double confidence = 0; ///< From 0, barely a face, to 1.
    QPolygonF leftEye;
    QPolygonF rightEye;
    QPolygonF outerLips;
};

/// Finds the faces that look at the camera. Its models are large: they are loaded when first needed and go with the
/// object. Several threads may use it at once.
class FaceDetector {
public:
    /// Null where face detection is not installed.
    [[nodiscard]] static std::unique_ptr<FaceDetector> create();

    virtual ~FaceDetector() = default;

    [[nodiscard]] virtual std::vector<Face> faces(const QImage &image) = 0;
};
