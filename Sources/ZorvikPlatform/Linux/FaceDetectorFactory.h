#pragma once

#include "ZorvikPlatform/FaceDetector.h"

/// What the Faces module offers.
class FaceDetectorFactory {
public:
    virtual ~FaceDetectorFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<FaceDetector> create() const = 0;
};
