#include "ZorvikPlatform/FaceDetector.h"

#include "ZorvikPlatform/Linux/FaceDetectorFactory.h"
#include "ZorvikPlatform/Linux/Module.h"

std::unique_ptr<FaceDetector> FaceDetector::create()
{
    static const auto *factory = Module::load<FaceDetectorFactory>("Faces");
    return factory ? factory->create() : nullptr;
}
