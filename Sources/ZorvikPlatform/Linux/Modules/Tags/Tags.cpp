#include "DescriptorIo.h"
#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/TagReader.h"

#include <QtEndian>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

constexpr const char *historyKeys[] = {"Xmp.xmpMM.History", "Xmp.darktable.history[", "Xmp.digiKam.ImageHistory",
                                       "Xmp.crs.", "Exif.Image.ImageHistory"};
constexpr const char *commentKeys[] = {"Exif.Photo.UserComment", "Exif.Image.ImageDescription", "Xmp.exif.UserComment",
                                       "Xmp.dc.description"};

template <typename Data>
QString text(const Data &data, std::string_view key)
{
    const auto found = std::ranges::find(data, key, [](const auto &datum) { return datum.key(); });
    return found == data.end() ? QString() : QString::fromStdString(found->toString());
}

/// Without an offset, the camera's clock is taken to have been in the user's time zone.
std::optional<Date> dateTaken(const Exiv2::ExifData &exif)
{
    for (const char *key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized", "Exif.Image.DateTime"}) {
        const QString stamp = text(exif, key);
        const QString iso = stamp.left(10).replace(':', '-') + 'T' + stamp.mid(11, 8);
        QDateTime date = QDateTime::fromString(iso + text(exif, "Exif.Photo.OffsetTimeOriginal"), Qt::ISODate);
        if (!date.isValid())
            date = QDateTime::fromString(iso, Qt::ISODate);
        if (date.isValid())
            return Dates::fromDateTime(date);
    }
    return std::nullopt;
}

/// An iPhone's maker note, which Exiv2 does not take apart: a header, then a big-endian TIFF directory.
std::optional<QString> burstInMakerNote(QByteArrayView note)
{
    constexpr qsizetype firstEntry = 16;
    constexpr qsizetype entrySize = 12;
    constexpr quint16 burstTag = 0x000B;
    if (!note.startsWith("Apple iOS") || note.size() < firstEntry)
        return std::nullopt;

    const qsizetype count = std::min<qsizetype>(qFromBigEndian<quint16>(note.data() + firstEntry - 2),
                                                (note.size() - firstEntry) / entrySize);
    for (qsizetype i = 0; i < count; ++i) {
        const char *entry = note.data() + firstEntry + i * entrySize;
        const qsizetype length = qFromBigEndian<quint32>(entry + 4);
        const qsizetype offset = qFromBigEndian<quint32>(entry + 8);
        if (qFromBigEndian<quint16>(entry) == burstTag && length > 4 && offset + length <= note.size())
            return QString::fromLatin1(note.sliced(offset, length - 1));
    }
    return std::nullopt;
}

void take(PhotoTags &tags, const Exiv2::Metadatum &datum)
{
    const std::string key = datum.key();
    const auto value = [&] { return QString::fromStdString(datum.toString()); };
    const auto isAmong = [&](const auto &prefixes) {
        return std::ranges::any_of(prefixes, [&](const char *prefix) { return key.starts_with(prefix); });
    };

    if (key == "Xmp.xmp.Rating") {
        tags.rating = int(std::clamp(value().toDouble(), -1.0, 6.0));
    } else if (isAmong(historyKeys)) {
        tags.hasEditHistory = true;
    } else if (isAmong(commentKeys)) {
        tags.comment += '\n' + value();
    } else if ((key.ends_with(".BurstID") || key.ends_with(".BurstUUID")) && !value().isEmpty()) {
        tags.burstID = value();
    } else if (key == "Exif.Photo.MakerNote" && !tags.burstID) {
        QByteArray note(datum.size(), 0);
        datum.copy(reinterpret_cast<Exiv2::byte *>(note.data()), Exiv2::bigEndian);
        tags.burstID = burstInMakerNote(note);
    }
}

class Tags : public TagReader {
public:
    Tags()
    {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::enableBMFF();
    }

    [[nodiscard]] std::optional<PhotoTags> read(int descriptor, qint64 length) override
    try {
        const std::scoped_lock lock(m_lock);
        const auto image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new DescriptorIo(descriptor, length)));
        if (!image.get())
            return std::nullopt;
        image->readMetadata();

        PhotoTags tags{.date = dateTaken(image->exifData()), .comment = QString::fromStdString(image->comment())};
        for (const auto &datum : image->exifData())
            take(tags, datum);
        for (const auto &datum : image->xmpData())
            take(tags, datum);
        return tags;
    } catch (const std::exception &) {
        return std::nullopt;
    }

private:
    std::mutex m_lock; ///< Exiv2 registers the XMP namespaces that it meets in tables of its own, unguarded.
};

} // namespace

ZORVIK_MODULE(TagReader, Tags)
