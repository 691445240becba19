#include "ZorvikPlatform/Linux/Tools/Neighbours.h"

#include "ZorvikPlatform/Linux/Netlink.h"

#include <linux/rtnetlink.h>
#include <net/if.h>

std::optional<ToolResult> Tools::arp(const ToolCall &call)
{
    const unsigned index = call.arguments.empty() ? 0 : if_nametoindex(call.arguments.back().c_str());
    if (index == 0)
        return ToolResult{.status = 1};

    QString output;
    const auto print = [&](const ndmsg &neighbour, Netlink::Attributes attributes) {
        const QString hardwareAddress = hardwareAddressText(attributes.bytes(NDA_LLADDR));
        if (unsigned(neighbour.ndm_ifindex) == index && !hardwareAddress.isEmpty()) {
            output += "? (" + addressText(attributes.bytes(NDA_DST)) + ") at " + hardwareAddress + " on "
                + QString::fromStdString(call.arguments.back()) + '\n';
        }
    };
    if (!Netlink::dump<ndmsg>(NETLINK_ROUTE, RTM_GETNEIGH, ndmsg{.ndm_family = AF_INET}, print))
        return std::nullopt;
    return ToolResult{.output = output.toUtf8()};
}
