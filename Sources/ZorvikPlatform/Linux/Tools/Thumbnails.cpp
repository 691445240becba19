#include "ZorvikPlatform/Linux/Tools/Thumbnails.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/Shutdown.h"
#include "ZorvikPlatform/Trash.h"

std::optional<ToolResult> Tools::qlmanage(const ToolCall &call)
{
    const auto hold = Shutdown::hold();
    if (!hold || call.arguments != std::vector<std::string>{"-r", "cache"})
        return ToolResult{.status = 1};
    const Path cache = Places().protections().caches / "thumbnails";
    return ToolResult{.status = FileSystem::isMissing(cache) || Trash::move(cache) ? 0 : 1};
}
