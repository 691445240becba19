#include "ZorvikCore/Photos/PhotoAsset.h"

#include "ZorvikPlatform/PhotoTags.h"

namespace {

constexpr int favouriteRating = 5;
constexpr const char *editSidecars[] = {".aae", ".AAE", ".pp3", ".dop"};
constexpr const char *xmpSidecars[] = {".xmp", ".XMP"};
constexpr const char *screenshotWords[] = {"screenshot", "screen shot", "captura de pantalla", "capturas de pantalla"};

/// The sidecar of "a.jpg" is "a.jpg.xmp" for some editors and "a.xmp" for others.
std::vector<Path> sidecars(const Path &photo, std::span<const char *const> endings)
{
    std::vector<Path> found;
    for (const char *ending : endings) {
        for (const Path &path : {Path(photo) += ending, Path(photo).replace_extension(ending)}) {
            if (FileSystem::exists(path))
                found.push_back(path);
        }
    }
    return found;
}

std::optional<PhotoTags> tagsOf(const Path &path)
{
    const auto file = File::open(path);
    return file ? PhotoTags::read(*file) : std::nullopt;
}

bool speaksOfScreenshot(QString text)
{
    text.replace('_', ' ').replace('-', ' ');
    return std::ranges::any_of(screenshotWords,
                               [&](const char *word) { return text.contains(word, Qt::CaseInsensitive); });
}

} // namespace

std::optional<PhotoAsset> PhotoAsset::read(const Path &root, const Path &place)
{
    const Path path = root / place;
    const auto status = FileSystem::status(path);
    if (!status || status->type != FileType::Regular)
        return std::nullopt;

    const PhotoTags tags = tagsOf(path).value_or(PhotoTags());
    PhotoAsset asset{
        .id = idOf(place),
        .date = tags.date.value_or(status->modified),
        .fileSize = status->length,
        .isFavorite = tags.rating == favouriteRating,
        .isEdited = tags.hasEditHistory || !sidecars(path, editSidecars).empty(),
        .isScreenshot = speaksOfScreenshot(displayPath(place)) || speaksOfScreenshot(tags.comment),
        .burstID = tags.burstID,
        .revision = {status->identity, status->modified},
    };
    for (const Path &sidecar : sidecars(path, xmpSidecars)) {
        const auto more = tagsOf(sidecar);
        asset.isFavorite |= more && more->rating == favouriteRating;
        asset.isEdited |= !more || more->hasEditHistory; // One that cannot be read may hold anything.
    }
    return asset;
}

QString PhotoAsset::idOf(const Path &place)
{
    const QByteArray bytes = QByteArray::fromStdString(place.native());
    QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? text.replace('%', "%25") : QString::fromLatin1(bytes.toPercentEncoding("/ "));
}

Path PhotoAsset::placeOf(const QString &id)
{
    return QByteArray::fromPercentEncoding(id.toUtf8()).toStdString();
}
