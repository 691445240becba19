#include "ZorvikPlatform/Bookmark.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/SystemError.h"

std::expected<QByteArray, QString> Bookmark::make(const Path &folder)
{
    const Path path = standardized(folder);
    if (!Folder::open(path))
        return systemError();
    return QByteArray::fromStdString(path.native());
}

std::optional<Path> Bookmark::resolve(const QByteArray &bookmark)
{
    const Path folder = bookmark.toStdString();
    return folder.is_absolute() && FileSystem::isFolder(folder) ? std::optional(folder) : std::nullopt;
}
