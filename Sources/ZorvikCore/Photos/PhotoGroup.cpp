#include "ZorvikCore/Photos/PhotoGroup.h"

#include "ZorvikCore/Photos/PhotoQuality.h"

L10n::Key rawValue(PhotoGroupKind kind)
{
    constexpr std::array titles{"Duplicadas"_key, "Similares y ráfagas"_key, "Borrosas y capturas"_key};
    return titles[std::to_underlying(kind)];
}

PhotoGroup PhotoGroup::make(PhotoGroupKind kind, std::vector<PhotoMetrics> photos)
{
    double maxSharpness = 0;
    qint64 maxPixels = 0;
    for (const PhotoMetrics &photo : photos) {
        maxSharpness = std::max(maxSharpness, photo.sharpness);
        maxPixels = std::max(maxPixels, photo.pixels());
    }

    QHash<QString, int> scores;
    for (const PhotoMetrics &photo : photos) {
        if (!scores.contains(photo.id))
            scores.insert(photo.id, PhotoQuality::score(photo, maxSharpness, maxPixels));
    }
    std::ranges::stable_sort(photos, std::greater(), [&](const PhotoMetrics &photo) {
        return std::tuple(scores.value(photo.id), photo.pixels(), photo.fileSize);
    });
    return {kind, std::move(photos), std::move(scores)};
}

QString PhotoGroup::id() const
{
    return rawValue(kind).toString() + '-' + (photos.empty() ? QString() : photos.front().id);
}

std::optional<QString> PhotoGroup::bestID() const
{
    if (kind == PhotoGroupKind::Clutter || photos.empty())
        return std::nullopt;
    return photos.front().id;
}

Safety PhotoGroup::safety(const PhotoMetrics &photo) const
{
    if (photo.id == bestID() || photo.isFavorite)
        return Safety::Keep;
    return kind != PhotoGroupKind::Duplicate || photo.isEdited ? Safety::Review : Safety::Safe;
}

std::optional<PhotoGroup> PhotoGroup::removing(const PhotoIDs &ids) const
{
    PhotoGroup rest = *this;
    std::erase_if(rest.photos, [&](const PhotoMetrics &photo) { return ids.contains(photo.id); });
    const size_t fewest = kind == PhotoGroupKind::Clutter ? 1 : 2;
    return rest.photos.size() < fewest ? std::nullopt : std::optional(std::move(rest));
}

bool PhotoGroup::isEmptiedBy(const PhotoIDs &ids) const
{
    return kind != PhotoGroupKind::Clutter
        && std::ranges::all_of(photos, [&](const PhotoMetrics &photo) { return ids.contains(photo.id); });
}
