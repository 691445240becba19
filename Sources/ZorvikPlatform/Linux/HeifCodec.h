#pragma once

#include <QImage>

#include <memory>

/// What the Heif module offers: Qt reads no HEIC.
class HeifCodec {
public:
    class Image {
    public:
        virtual ~Image() = default;

        [[nodiscard]] virtual QSize size() const = 0;
        [[nodiscard]] virtual int imageCount() const = 0;

        /// The primary image, whole and upright. Null when it is damaged.
        [[nodiscard]] virtual QImage decode() const = 0;
    };

    virtual ~HeifCodec() = default;

    [[nodiscard]] static bool recognises(QByteArrayView contents)
    {
        return contents.size() >= 8 && contents.sliced(4).startsWith("ftyp");
    }

    /// Reads the header only. `contents` must outlive the result, which is null when they hold no image.
    [[nodiscard]] virtual std::unique_ptr<Image> open(QByteArrayView contents) const = 0;
};
