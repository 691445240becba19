#include "ZorvikPlatform/Trash.h"

#include "ZorvikPlatform/Linux/DesktopFiles.h"
#include "ZorvikPlatform/Linux/SystemError.h"

std::expected<void, QString> Trash::move(const Path &path)
{
    const DesktopFiles *const files = DesktopFiles::system();
    return files ? files->trash(path) : systemError(ENOSYS);
}
