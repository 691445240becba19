#include "ZorvikPlatform/Links.h"

#include "ZorvikPlatform/Linux/InetAddress.h"
#include "ZorvikPlatform/Linux/Netlink.h"

#include <QtEndian>

#include <linux/rtnetlink.h>
#include <net/if.h>

namespace {

/// What an interface is, told by the start of its name.
struct Family {
    QStringView prefix;
    QStringView displayName;
    bool isMetered = false;
};

constexpr Family adapters[] = {
    {u"en", u"Ethernet"}, {u"eth", u"Ethernet"}, {u"wl", u"Wi-Fi"}, {u"ww", u"WWAN", true}, {u"usb", u"USB", true},
};

/// The driver knows better than the name.
constexpr Family drivers[] = {
    {u"ipheth", u"iPhone USB", true},
    {u"rndis_host", u"USB", true},
    {u"thunderbolt", u"Thunderbolt"},
};

const Family *find(std::span<const Family> families, const QString &name)
{
    const auto found = std::ranges::find_if(families, [&](const Family &each) { return name.startsWith(each.prefix); });
    return found == families.end() ? nullptr : &*found;
}

const Family *familyOf(const QString &name, const Path &sysRoot)
{
    const Path driver = resolved(sysRoot / "class/net" / name.toStdString() / "device/driver");
    const Family *family = find(drivers, displayName(driver));
    return family ? family : find(adapters, name);
}

Link linkFrom(const ifinfomsg &header, Netlink::Attributes attributes)
{
    const QString name = attributes.text(IFLA_IFNAME);
    const QString kind = attributes.nested(IFLA_LINKINFO).text(IFLA_INFO_KIND);
    const bool isVlan = kind == "vlan" || name.contains(u'.');
    const auto counters = attributes.value<rtnl_link_stats64>(IFLA_STATS64).value_or(rtnl_link_stats64());
    return {
        .index = header.ifi_index,
        .name = name,
        .hardwareAddress = hardwareAddressText(attributes.bytes(IFLA_ADDRESS)),
        .isActive = (header.ifi_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING),
        .isAdapter = find(adapters, name) && !isVlan,
        .isTunnel = kind == "tun" || kind == "wireguard" || kind == "xfrm" || kind.startsWith("ovpn"),
        .received = counters.rx_bytes,
        .sent = counters.tx_bytes,
    };
}

void addAddress(Link &link, const ifaddrmsg &header, Netlink::Attributes attributes)
{
    // On a point-to-point link IFA_ADDRESS is the far end.
    const QByteArrayView local = attributes.bytes(IFA_LOCAL);
    const QString address = addressText(local.isEmpty() ? attributes.bytes(IFA_ADDRESS) : local);
    if (header.ifa_family == AF_INET6) {
        link.ipv6.append(address);
    } else if (header.ifa_family == AF_INET) {
        const in_addr mask{qToBigEndian(quint32(~0ULL << (32 - header.ifa_prefixlen)))};
        link.ipv4.push_back({address, addressText(bytesOf(mask))});
    }
}

} // namespace

std::optional<std::vector<Link>> Links::all()
{
    std::vector<Link> links;
    const auto takeLink = [&](const ifinfomsg &header, Netlink::Attributes attributes) {
        links.push_back(linkFrom(header, attributes));
    };
    const auto takeAddress = [&](const ifaddrmsg &header, Netlink::Attributes attributes) {
        if (const auto link = std::ranges::find(links, int(header.ifa_index), &Link::index); link != links.end())
            addAddress(*link, header, attributes);
    };
    if (!Netlink::dump<ifinfomsg>(NETLINK_ROUTE, RTM_GETLINK, ifinfomsg(), takeLink)
        || !Netlink::dump<ifaddrmsg>(NETLINK_ROUTE, RTM_GETADDR, ifaddrmsg(), takeAddress))
        return std::nullopt;
    return links;
}

QString Links::displayName(const QString &name, const Path &sysRoot)
{
    const Family *family = familyOf(name, sysRoot);
    return family ? family->displayName.toString() : name;
}

bool Links::isMetered(const QString &name, const Path &sysRoot)
{
    const Family *family = familyOf(name, sysRoot);
    return family && family->isMetered;
}
