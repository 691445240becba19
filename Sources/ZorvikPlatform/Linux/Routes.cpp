#include "ZorvikPlatform/Routes.h"

#include "ZorvikPlatform/Links.h"
#include "ZorvikPlatform/Linux/Netlink.h"

#include <linux/rtnetlink.h>
#include <net/if.h>

namespace {

struct Hop {
    unsigned interface = 0;
    unsigned flags = 0;
    QByteArrayView gateway;
};

/// Of a route that spreads its traffic over several hops, the first.
Hop hopOf(const rtmsg &route, Netlink::Attributes attributes)
{
    const QByteArrayView hops = attributes.bytes(RTA_MULTIPATH);
    if (size_t(hops.size()) < sizeof(rtnexthop))
        return {attributes.value<quint32>(RTA_OIF).value_or(0), route.rtm_flags, attributes.bytes(RTA_GATEWAY)};
    const auto first = Netlink::leading<rtnexthop>(hops);
    const Netlink::Attributes own(hops.sliced(sizeof first));
    return {unsigned(first.rtnh_ifindex), first.rtnh_flags, own.bytes(RTA_GATEWAY)};
}

std::optional<DefaultRoute> defaultRoute(quint8 family)
{
    std::optional<DefaultRoute> best;
    quint32 bestMetric = 0;
    const auto consider = [&](const rtmsg &route, Netlink::Attributes attributes) {
        // A kernel without the family that was asked for lists all the others.
        if (route.rtm_family != family || route.rtm_dst_len != 0 || route.rtm_table != RT_TABLE_MAIN
            || route.rtm_type != RTN_UNICAST)
            return;
        const Hop hop = hopOf(route, attributes);
        const quint32 metric = attributes.value<quint32>(RTA_PRIORITY).value_or(0);
        std::array<char, IF_NAMESIZE> name{};
        if ((best && metric >= bestMetric) || (hop.flags & (RTNH_F_DEAD | RTNH_F_LINKDOWN))
            || !if_indextoname(hop.interface, name.data()))
            return;
        best = {QString::fromUtf8(name.data()),
                hop.gateway.isEmpty() ? std::nullopt : std::optional(addressText(hop.gateway))};
        bestMetric = metric;
    };
    return Netlink::dump<rtmsg>(NETLINK_ROUTE, RTM_GETROUTE, rtmsg{.rtm_family = family}, consider) ? best
                                                                                                    : std::nullopt;
}

} // namespace

std::optional<DefaultRoute> Routes::primary()
{
    return defaultRoute(AF_INET);
}

NetworkPath Routes::path()
{
    const auto route = primary().or_else([] { return defaultRoute(AF_INET6); });
    return {.isUsable = route.has_value(), .isExpensive = route && Links::isMetered(route->interface)};
}

PathMonitor::PathMonitor(std::function<void()> onChange)
    : m_kernel(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE))
{
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_IFADDR
                                 | RTMGRP_IPV6_ROUTE};
    if (!m_kernel || bind(m_kernel.get(), reinterpret_cast<const sockaddr *>(&groups), sizeof groups) != 0)
        return;

    // Changes come in bursts, and the kernel tells of a link that went down before it has dropped its routes.
    m_settling.setSingleShot(true);
    m_settling.setInterval(100);
    m_settling.callOnTimeout(std::move(onChange));
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
        while (recv(m_kernel.get(), nullptr, 0, MSG_TRUNC) >= 0 || errno == ENOBUFS)
            continue;
        m_settling.start();
    });
    m_notifier.setSocket(m_kernel.get());
    m_notifier.setEnabled(true);
}
