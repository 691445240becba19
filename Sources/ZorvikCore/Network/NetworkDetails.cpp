#include "ZorvikCore/Network/NetworkDetails.h"

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Http.h"
#include "ZorvikPlatform/Resolver.h"
#include "ZorvikPlatform/Routes.h"
#include "ZorvikPlatform/Unicode.h"

using namespace std::chrono_literals;

namespace {

std::optional<NetworkInterface> describe(const Link &link, bool isPrimary)
{
    QStringList ipv6 = link.ipv6;
    ipv6.removeIf([](const QString &address) { return address.startsWith("fe80"); });
    if (!link.isActive || (link.ipv4.empty() && ipv6.isEmpty()))
        return std::nullopt;

    const QString displayName = Links::displayName(link.name);
    NetworkInterface described{.name = link.name,
                               .displayName = displayName,
                               .kind = NetworkDetails::kind(link, displayName),
                               .ipv6 = ipv6,
                               .isPrimary = isPrimary};
    if (!link.ipv4.empty()) {
        described.ipv4 = link.ipv4.back().address;
        described.netmask = link.ipv4.back().netmask;
    }
    return described;
}

bool comesFirst(const NetworkInterface &left, const NetworkInterface &right)
{
    if (left.isPrimary != right.isPrimary)
        return left.isPrimary;
    return Unicode::compareNaturally(left.name, right.name, L10n::locale()) < 0;
}

} // namespace

std::optional<NetworkInterface> NetworkDetails::primary() const
{
    if (interfaces.empty())
        return std::nullopt;
    const auto found = std::ranges::find_if(interfaces, &NetworkInterface::isPrimary);
    return found == interfaces.end() ? interfaces.front() : *found;
}

NetworkDetails NetworkDetails::read()
{
    const auto route = Routes::primary();
    NetworkDetails details{.router = route ? route->router : std::nullopt, .dns = Resolver::nameServers()};
    const auto links = Links::all();
    if (!links)
        return details;

    for (const Link &link : *links) {
        if (auto described = describe(link, route && route->interface == link.name))
            details.interfaces.push_back(std::move(*described));
    }
    std::ranges::stable_sort(details.interfaces, comesFirst);
    details.wifi = WiFi::signal();
    return details;
}

NetworkInterface::Kind NetworkDetails::kind(const Link &link, const QString &displayName)
{
    using enum NetworkInterface::Kind;
    const auto mentions = [&displayName](const char *word) { return displayName.contains(word, Qt::CaseInsensitive); };
    if (link.isTunnel || link.name.startsWith("utun") || link.name.startsWith("ipsec") || link.name.startsWith("ppp"))
        return Vpn;
    if (mentions("wi-fi"))
        return Wifi;
    if (mentions("iphone") || mentions("ipad"))
        return Hotspot;
    if (mentions("thunderbolt"))
        return Thunderbolt;
    return link.isAdapter ? Ethernet : Other;
}

QUrl NetworkDetails::publicIPService()
{
    return {"https://api.ipify.org/"};
}

std::optional<QString> NetworkDetails::publicIP(const QUrl &service)
{
    const auto answer = Http::send({.url = service, .timeout = 8s});
    if (!answer || answer->status != 200)
        return std::nullopt;
    const QString address = QString::fromUtf8(answer->body).trimmed();
    return Resolver::isAddress(address) ? std::optional(address) : std::nullopt;
}
