#include "ZorvikCore/Photos/ImageAnalyzer.h"

#include "ZorvikCore/Photos/Plane.h"

#include <cmath>
#include <numeric>

namespace {

/// In whole levels, as an 8-bit bitmap holds them.
Plane greyCopy(const QImage &image, QSize size)
{
    Plane copy = Plane(image, Plane::Channel::Grey).resized(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            copy[x, y] =
                float(int(copy[x, y] + 0.501F)); // Not 0.5, around which one even colour could round both ways.
    }
    return copy;
}

std::optional<double> meanOf(const std::vector<double> &values)
{
    if (values.empty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double openness(const QPolygonF &eye)
{
    constexpr double wideOpen = 0.3;
    const QRectF bounds = eye.boundingRect();
    return bounds.width() > 0 ? std::min(bounds.height() / bounds.width() / wideOpen, 1.0) : 0;
}

double smile(const QPolygonF &lips)
{
    return std::clamp((lips.boundingRect().width() - 0.35) / 0.15, 0.0, 1.0);
}

/// Size counts against the frame, and sharpness at one scale, so that a smaller copy of a photo gains nothing.
double captureQuality(const QImage &image, const Face &face)
{
    constexpr double fullSize = 0.25;
    constexpr double halfSharp = 150;
    const double size = std::min(face.box.width() / (fullSize * std::min(image.width(), image.height())), 1.0);
    const double sharp = ImageAnalyzer::sharpness(
        image.copy(face.box & image.rect()).scaled(96, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return 0.2 * size + 0.55 * sharp / (sharp + halfSharp) + 0.25 * face.confidence;
}

} // namespace

ImageAnalyzer::Result ImageAnalyzer::analyze(const QImage &image, std::span<const Face> faces)
{
    Result result{.sharpness = sharpness(image), .hash = differenceHash(image), .featurePrint = featurePrint(image)};
    std::vector<double> smiles;
    for (const Face &face : faces) {
        result.faceQuality = std::max(result.faceQuality.value_or(0), captureQuality(image, face));

        std::vector<double> eyes;
        for (const QPolygonF &eye : {face.leftEye, face.rightEye}) {
            if (!eye.isEmpty())
                eyes.push_back(openness(eye));
        }
        if (const auto open = meanOf(eyes))
            result.eyesOpen = std::min(result.eyesOpen.value_or(1), *open);
        if (!face.outerLips.isEmpty())
            smiles.push_back(smile(face.outerLips));
    }
    result.smile = meanOf(smiles);
    return result;
}

double ImageAnalyzer::sharpness(const QImage &image)
{
    if (image.isNull())
        return 0;
    const double scale = std::min(512.0 / std::max(image.width(), image.height()), 1.0);
    const int width = std::max(3, int(image.width() * scale));
    const int height = std::max(3, int(image.height() * scale));
    const Plane grey = greyCopy(image, {width, height});

    double sum = 0;
    double squares = 0;
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const double laplacian = grey[x - 1, y] + grey[x + 1, y] + grey[x, y - 1] + grey[x, y + 1] - 4 * grey[x, y];
            sum += laplacian;
            squares += laplacian * laplacian;
        }
    }
    const double count = (width - 2) * (height - 2);
    const double mean = sum / count;
    return squares / count - mean * mean;
}

quint64 ImageAnalyzer::differenceHash(const QImage &image)
{
    if (image.isNull())
        return 0;
    const Plane grey = greyCopy(image, {9, 8});
    quint64 hash = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            hash = hash << 1 | quint64(grey[x + 1, y] < grey[x, y]);
    }
    return hash;
}
