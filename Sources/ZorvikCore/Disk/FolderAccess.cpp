#include "ZorvikCore/Disk/FolderAccess.h"

#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikPlatform/Bookmark.h"
#include "ZorvikPlatform/Places.h"

FolderAccess::FolderAccess(Settings &defaults, QString key)
    : m_defaults(&defaults)
    , m_key(std::move(key))
{
}

std::vector<Path> FolderAccess::folders() const
{
    std::vector<Path> folders;
    for (const QByteArray &bookmark : bookmarks()) {
        if (auto folder = Bookmark::resolve(bookmark))
            folders.push_back(std::move(*folder));
    }
    return folders;
}

std::expected<void, QString> FolderAccess::add(const Path &folder) const
{
    const auto bookmark = Bookmark::make(folder);
    if (!bookmark)
        return std::unexpected(bookmark.error());
    m_defaults->set(m_key, QVariant::fromValue(bookmarksWithout(folder) << *bookmark));
    return {};
}

void FolderAccess::remove(const Path &folder) const
{
    m_defaults->set(m_key, QVariant::fromValue(bookmarksWithout(folder)));
}

bool FolderAccess::hasFullDiskAccess()
{
    const Path trash = Places().folder(Place::Trash);
    return FileSystem::isMissing(trash) || Walker::canList(trash);
}

QByteArrayList FolderAccess::bookmarks() const
{
    return m_defaults->list<QByteArray>(m_key).value_or(QByteArrayList());
}

QByteArrayList FolderAccess::bookmarksWithout(const Path &folder) const
{
    QByteArrayList kept = bookmarks();
    kept.removeIf([unwanted = standardized(folder)](const QByteArray &bookmark) {
        const auto named = Bookmark::resolve(bookmark);
        return named && standardized(*named) == unwanted;
    });
    return kept;
}
