#include "ZorvikPlatform/PictureFile.h"

#include "ZorvikPlatform/Linux/HeifCodec.h"
#include "ZorvikPlatform/Linux/JpegLayout.h"
#include "ZorvikPlatform/Linux/Module.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QSemaphore>

namespace {

constexpr qint64 mostPixels = 256'000'000;
constexpr qint64 mostBytes = 256'000'000;

/// A share of the memory that all decoding has between it. What needs more than there is runs alone.
class Allowance {
public:
    Allowance(QSemaphore &pool, qint64 bytes)
    {
        const int share = int(std::min<qint64>(bytes / 1'000'000, megabytes));
        pool.acquire(share);
        m_share = QSemaphoreReleaser(pool, share);
    }

    static constexpr int megabytes = 100;

private:
    QSemaphoreReleaser m_share;
};

// Two pools, always taken in this order, since what the pixels need is known only once the file has been read.
QSemaphore fileMemory(Allowance::megabytes);
QSemaphore pixelMemory(Allowance::megabytes);

/// A TIFF that is cut short points beyond its end, which is no fault of the program's to warn about.
struct QuietBuffer : QBuffer {
    bool seek(qint64 position) override { return position >= 0 && position <= size() && QBuffer::seek(position); }
};

qint64 area(QSize size)
{
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

QSize fitted(QSize size, int side)
{
    const double scale = std::min(1.0, double(side) / std::max(size.width(), size.height()));
    return (size * scale).expandedTo({1, 1});
}

bool beginsAsPicture(const File &file)
{
    QuietBuffer start;
    start.setData(file.read(0, 4096).value_or(QByteArray()));
    return HeifCodec::recognises(start.data()) || QImageReader(&start).canRead();
}

std::optional<PictureFile> decodeHeif(const QByteArray &contents, int side)
{
    static const auto *codec = Module::load<HeifCodec>("Heif");
    const auto file = codec ? codec->open(contents) : nullptr;
    const qint64 pixels = file ? area(file->size()) : 0;
    if (pixels == 0 || pixels * 4 > mostBytes)
        return std::nullopt;

    const Allowance allowance(pixelMemory, pixels * 8); // The planes, and their conversion to RGB.
    const QImage image = file->decode();
    if (image.isNull())
        return std::nullopt;
    return PictureFile{image.scaled(fitted(image.size(), side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       image.size(), file->imageCount() > 1};
}

std::optional<PictureFile> decodeWithQt(const QByteArray &contents, int side)
{
    QuietBuffer buffer;
    buffer.setData(contents);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);

    // Qt paints what is missing of a JPEG or a GIF, and calls that success.
    const auto jpeg = JpegLayout::of(contents);
    if (jpeg ? !jpeg->isComplete : reader.format() == "gif" && !contents.endsWith(';'))
        return std::nullopt;

    const bool hasMoreFrames = reader.imageCount() > 1; // First: once it has read the size, TIFF counts wrongly.
    const QSize stored = reader.size();
    const qint64 pixels = area(stored);
    if (pixels == 0 || pixels > mostPixels)
        return std::nullopt;
    const int depth = std::max<int>(32, QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel());
    const qint64 bytes = jpeg && !jpeg->isProgressive ? pixels / 4 : pixels * depth / 8;
    if (bytes > mostBytes)
        return std::nullopt;

    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    PictureFile picture{.fullSize = isTurned ? stored.transposed() : stored, .hasMoreFrames = hasMoreFrames};
    const Allowance allowance(pixelMemory, bytes);
    if (const QSize size = fitted(stored, side); size != stored)
        reader.setScaledSize(size);
    return reader.read(&picture.image) ? std::optional(picture) : std::nullopt;
}

} // namespace

std::optional<PictureFile> PictureFile::read(const Path &path, int side)
{
    const auto file = File::open(path);
    if (!file || file->status().length > mostBytes || !beginsAsPicture(*file))
        return std::nullopt;
    const Allowance allowance(fileMemory, file->status().length * 2); // Some decoders take a copy.
    const QByteArray contents = file->read(0, file->status().length).value_or(QByteArray());

    auto picture = HeifCodec::recognises(contents) ? decodeHeif(contents, side) : decodeWithQt(contents, side);
    if (picture) {
        QImage &image = picture->image;
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        // Only for a real profile, which has a name: converters write a rough gamma into PNGs whose pixels are sRGB.
        if (!image.colorSpace().description().isEmpty())
            image.convertToColorSpace(QColorSpace::SRgb);
    }
    return picture;
}
