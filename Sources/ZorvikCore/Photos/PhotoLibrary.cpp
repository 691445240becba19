#include "ZorvikCore/Photos/PhotoLibrary.h"

#include "ZorvikCore/Disk/Walker.h"

#include <set>

namespace {

constexpr std::string_view photoExtensions[] = {"jpg", "jpeg", "png", "heic", "heif", "webp", "tif", "tiff", "gif"};

bool isPhotoName(std::string_view name)
{
    const QByteArray extension = QByteArrayView(extensionOf(name)).toByteArray().toLower();
    return std::ranges::count(photoExtensions, extension.toStdString()) > 0;
}

} // namespace

PhotoLibrary::PhotoLibrary(Path root)
    : m_root(std::move(root))
{
}

PhotoAuthorization PhotoLibrary::authorization() const
{
    const bool isOpen = Walker::canList(m_root) || FileSystem::isMissing(m_root);
    return isOpen ? PhotoAuthorization::Authorized : PhotoAuthorization::Denied;
}

std::vector<PhotoAsset> PhotoLibrary::newest(std::optional<size_t> limit, std::stop_token stop) const
{
    const Walker::Options options{.skipsHidden = true, .skipsPackageContents = true, .stop = std::move(stop)};
    auto assets = Walker::collect(m_root, options, [this](const Walker::Entry &entry) -> std::optional<PhotoAsset> {
        if (entry.type() != FileType::Regular || !isPhotoName(entry.name()))
            return std::nullopt;
        return PhotoAsset::read(m_root, entry.path().lexically_relative(m_root));
    });
    std::ranges::sort(assets, [](const PhotoAsset &a, const PhotoAsset &b) {
        return a.date != b.date ? a.date > b.date : a.id < b.id;
    });

    std::set<FileIdentity> seen;
    std::erase_if(assets, [&](const PhotoAsset &asset) { return !seen.insert(asset.revision.identity).second; });
    if (limit && assets.size() > *limit)
        assets.resize(*limit);
    assets.shrink_to_fit();
    return assets;
}

std::optional<PhotoAsset> PhotoLibrary::asset(const QString &id) const
{
    return PhotoAsset::read(m_root, PhotoAsset::placeOf(id));
}

bool PhotoLibrary::holds(const PhotoMetrics &photo) const
{
    const auto now = asset(photo.id);
    return now && now->revision == photo.revision && now->fileSize == photo.fileSize
        && now->isFavorite == photo.isFavorite && now->isEdited == photo.isEdited;
}

std::expected<PictureFile, PhotoLibrary::Absence> PhotoLibrary::image(const QString &id, int side, Network) const
{
    if (auto picture = PictureFile::read(location(id), side))
        return std::move(*picture);
    return std::unexpected(Absence::Unreadable);
}
