#include "ZorvikPlatform/Linux/DesktopFiles.h"
#include "ZorvikPlatform/Linux/KeptByTheLibrary.h"
#include "ZorvikPlatform/Linux/Module.h"

#include <gio/gio.h>

namespace {

class GioFiles final : public DesktopFiles {
public:
    [[nodiscard]] std::expected<void, QString> trash(const Path &path) const override
    {
        // The default file-system object would first connect to the desktop's virtual file systems.
        g_autoptr(GFile) file = g_vfs_get_file_for_path(g_vfs_get_local(), path.c_str());
        g_autoptr(GError) error = nullptr;
        const bool isMoved = [&] {
            // GIO 2.74 leaks the text of the Trash entry when the move fails.
            [[maybe_unused]] const KeptByTheLibrary kept;
            return g_file_trash(file, nullptr, &error);
        }();
        if (!isMoved)
            return std::unexpected(QString::fromUtf8(error->message));
        return {};
    }

    [[nodiscard]] bool open(const QByteArray &uri) const override
    {
        return g_app_info_launch_default_for_uri(uri.constData(), nullptr, nullptr);
    }
};

} // namespace

ZORVIK_MODULE(DesktopFiles, GioFiles)
