#include "ZorvikPlatform/SystemTools.h"

#include "ZorvikPlatform/Linux/Process.h"
#include "ZorvikPlatform/Linux/Tools/DiskImages.h"
#include "ZorvikPlatform/Linux/Tools/DiskUtility.h"
#include "ZorvikPlatform/Linux/Tools/Neighbours.h"
#include "ZorvikPlatform/Linux/Tools/NetworkQuality.h"
#include "ZorvikPlatform/Linux/Tools/OpenSockets.h"
#include "ZorvikPlatform/Linux/Tools/Probes.h"
#include "ZorvikPlatform/Linux/Tools/ProcessStatus.h"
#include "ZorvikPlatform/Linux/Tools/ServiceDiscovery.h"
#include "ZorvikPlatform/Linux/Tools/SystemProfiler.h"
#include "ZorvikPlatform/Linux/Tools/Thumbnails.h"

namespace {

struct StandIn {
    std::string_view path;
    std::optional<ToolResult> (*answer)(const ToolCall &);
};

constexpr StandIn standIns[] = {
    {"/bin/ps", Tools::ps},
    {"/sbin/ping", Tools::ping},
    {"/usr/bin/dig", Tools::dig},
    {"/usr/bin/dns-sd", Tools::dnsSd},
    {"/usr/bin/dscacheutil", Tools::dscacheutil},
    {"/usr/bin/hdiutil", [](const ToolCall &call) { return Tools::hdiutil(call, "/sys"); }},
    {"/usr/bin/nettop", Tools::nettop},
    {"/usr/bin/networkQuality", Tools::networkQuality},
    {"/usr/bin/qlmanage", Tools::qlmanage},
    {"/usr/sbin/arp", Tools::arp},
    {"/usr/sbin/diskutil", [](const ToolCall &call) { return Tools::diskutil(call, "/"); }},
    {"/usr/sbin/lsof", Tools::lsof},
    {"/usr/sbin/system_profiler", [](const ToolCall &call) { return Tools::systemProfiler(call, "/"); }},
    {"/usr/sbin/traceroute", Tools::traceroute},
};

} // namespace

std::optional<ToolResult> SystemTools::run(const ToolCall &call)
{
    const auto *standIn = std::ranges::find(standIns, call.path.native(), &StandIn::path);
    return standIn == std::end(standIns) ? Process::run(call) : standIn->answer(call);
}
