#include "ZorvikPlatform/Trash.h"

#include <gio/gio.h>

std::expected<void, QString> Trash::move(const Path &path)
{
    // The default file-system object would first connect to the desktop's virtual file systems.
    g_autoptr(GFile) file = g_vfs_get_file_for_path(g_vfs_get_local(), path.c_str());
    g_autoptr(GError) error = nullptr;
    if (!g_file_trash(file, nullptr, &error))
        return std::unexpected(QString::fromUtf8(error->message));
    return {};
}
