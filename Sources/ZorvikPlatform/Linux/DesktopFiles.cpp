#include "ZorvikPlatform/Linux/DesktopFiles.h"

#include "ZorvikPlatform/Linux/Module.h"

const DesktopFiles *DesktopFiles::system()
{
    static const auto *const files = Module::load<DesktopFiles>("DesktopFiles");
    return files;
}
