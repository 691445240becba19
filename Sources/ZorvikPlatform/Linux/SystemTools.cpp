#include "ZorvikPlatform/SystemTools.h"

#include "ZorvikPlatform/Linux/Process.h"
#include "ZorvikPlatform/Linux/Tools/DiskImages.h"

namespace {

struct StandIn {
    std::string_view path;
    std::optional<ToolResult> (*answer)(const ToolCall &);
};

constexpr StandIn standIns[] = {
    {"/usr/bin/hdiutil", [](const ToolCall &call) { return Tools::hdiutil(call, "/sys"); }},
};

} // namespace

std::optional<ToolResult> SystemTools::run(const ToolCall &call)
{
    const auto *standIn = std::ranges::find(standIns, call.path.native(), &StandIn::path);
    return standIn == std::end(standIns) ? Process::run(call) : standIn->answer(call);
}
