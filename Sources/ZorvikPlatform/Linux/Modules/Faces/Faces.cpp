#include "ZorvikPlatform/Linux/FaceDetectorFactory.h"
#include "ZorvikPlatform/Linux/Module.h"

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

#include <malloc.h>

#include <mutex>

namespace {

constexpr auto landmarksFile = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
constexpr double certainScore = 1.5; // A clear face scores between 1 and 2.5.

using GreyImage = dlib::array2d<uchar>;

GreyImage greyCopy(const QImage &image)
{
    const QImage colour = image.convertToFormat(QImage::Format_RGB32);
    GreyImage grey(colour.height(), colour.width());
    for (int y = 0; y < colour.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(colour.constScanLine(y));
        std::transform(row, row + colour.width(), &grey[y][0], [](QRgb pixel) { return uchar(qGray(pixel)); });
    }
    return grey;
}

QPolygonF outline(const dlib::full_object_detection &shape, unsigned first, unsigned last)
{
    const dlib::rectangle &box = shape.get_rect();
    QPolygonF points;
    for (unsigned i = first; i <= last && i < shape.num_parts(); ++i) {
        const dlib::point point = shape.part(i) - box.tl_corner();
        points.append({double(point.x()) / double(box.width()), double(point.y()) / double(box.height())});
    }
    return points;
}

class FrontalDetector : public FaceDetector {
public:
    ~FrontalDetector() override
    {
        m_landmarks = {};
        malloc_trim(0); // The model is many small blocks, which the allocator would keep.
    }

    [[nodiscard]] std::vector<Face> faces(const QImage &image) override
    {
        std::call_once(m_detectorLoaded, [this] { m_detector = dlib::get_frontal_face_detector(); });
        const GreyImage grey = greyCopy(image);
        std::vector<dlib::rect_detection> detections;
        auto detector = m_detector; // It keeps its work in itself.
        detector(grey, detections);

        std::vector<Face> faces;
        for (const dlib::rect_detection &found : detections) {
            const dlib::rectangle &box = found.rect;
            const dlib::full_object_detection shape = landmarks()(grey, box);
            faces.push_back({
                .box = QRect(int(box.left()), int(box.top()), int(box.width()), int(box.height())),
                .confidence = std::clamp(found.detection_confidence / certainScore, 0.0, 1.0),
                .leftEye = outline(shape, 42, 47),
                .rightEye = outline(shape, 36, 41),
                .outerLips = outline(shape, 48, 59),
            });
        }
        return faces;
    }

private:
    const dlib::shape_predictor &landmarks()
    {
        std::call_once(m_landmarksLoaded, [this] {
            try {
                dlib::deserialize(landmarksFile) >> m_landmarks;
            } catch (const dlib::serialization_error &) {
                m_landmarks = {}; // It then traces no points.
            }
        });
        return m_landmarks;
    }

    std::once_flag m_detectorLoaded;
    dlib::frontal_face_detector m_detector;
    std::once_flag m_landmarksLoaded;
    dlib::shape_predictor m_landmarks;
};

class Faces : public FaceDetectorFactory {
public:
    [[nodiscard]] std::unique_ptr<FaceDetector> create() const override { return std::make_unique<FrontalDetector>(); }
};

} // namespace

ZORVIK_MODULE(FaceDetectorFactory, Faces)
