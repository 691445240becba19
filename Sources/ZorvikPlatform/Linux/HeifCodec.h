#pragma once

#include <QImage>

#include <algorithm>
#include <array>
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
        const auto hasBrand = [&](const char *brand) { return contents.sliced(4).startsWith(brand); };
        return contents.size() > 4
            && std::ranges::any_of(std::array{"ftyphei", "ftyphev", "ftypmif1", "ftypmsf1"}, hasBrand);
    }

    /// Reads the header only. `contents` must outlive the result, which is null when they hold no image.
    [[nodiscard]] virtual std::unique_ptr<Image> open(QByteArrayView contents) const = 0;
};
