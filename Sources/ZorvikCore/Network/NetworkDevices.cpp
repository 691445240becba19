#include "ZorvikCore/Network/NetworkDevices.h"

#include "ZorvikCore/Network/Sweep.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Numbers.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/Resolver.h"

#include <future>

using namespace std::chrono_literals;

namespace NetworkDevices {
namespace {

std::optional<QString> ownAddress(const QString &interface)
{
    for (const Link &link : Links::all().value_or(std::vector<Link>())) {
        if (link.name == interface && !link.hardwareAddress.isEmpty())
            return link.hardwareAddress;
    }
    return std::nullopt;
}

/// What the announcements from its address say about a device.
LANDevice describe(const Candidate &candidate, const std::vector<Announcement> &announcements)
{
    LANDevice device{.ip = candidate.ip, .mac = candidate.mac};
    QStringList offered;
    auto bestRank = std::numeric_limits<ptrdiff_t>::max();
    for (const Announcement &announcement : announcements) {
        if (announcement.ip != candidate.ip)
            continue;
        offered.append(announcement.service);
        if (!device.model)
            device.model = announcement.model;
        if (const auto rank = std::ranges::find(services, announcement.service) - services.begin(); rank < bestRank) {
            bestRank = rank;
            device.name = announcement.name;
        }
    }
    device.kind = kind(offered, device.name.value_or(QString()), device.model.value_or(QString()));
    return device;
}

auto placeOf(const LANDevice &device)
{
    using enum LANDevice::Kind;
    const int group = device.kind == Router ? 0 : device.kind == ThisMac ? 1 : device.name ? 2 : 3;
    return std::pair(group, number(device.ip));
}

} // namespace

std::vector<LANDevice> scan(const NetworkDetails &details)
{
    const auto interface = details.primary();
    if (!interface || !interface->ipv4)
        return {};
    const QString own = *interface->ipv4;
    const QStringList subnet = hosts(own, interface->netmask);

    auto browsing = std::async(std::launch::async, announcements);
    std::map<QString, std::optional<QString>> found; // Hardware addresses by IP address.
    for (const QString &responder : ping(subnet))
        found.try_emplace(responder);
    for (const auto &[ip, mac] :
         parseARP(Command::output("/usr/sbin/arp", {"-an", "-i", interface->name.toStdString()}, 8s)))
        found[ip] = mac;
    found[own] = ownAddress(interface->name);
    const std::vector<Announcement> announced = browsing.get();
    for (const Announcement &announcement : announced)
        found.try_emplace(announcement.ip);

    std::vector<Candidate> candidates;
    for (const QString &ip : subnet) {
        if (const auto entry = found.find(ip); entry != found.end())
            candidates.push_back({ip, entry->second});
    }
    // A router often answers for several addresses, and only the first of them becomes the device.
    std::ranges::stable_partition(candidates, [&](const Candidate &each) { return each.ip == details.router; });
    return merge(candidates, announced, details.router, own, Resolver::computerName());
}

std::vector<Candidate> parseARP(const QString &output)
{
    std::vector<Candidate> entries;
    for (const QString &line : output.split(u'\n')) {
        const QStringList pieces = line.split(u' ', Qt::SkipEmptyParts);
        if (pieces.size() < 4 || pieces[2] != "at")
            continue;
        const std::vector<quint8> octets = parseNumbers<quint8>(pieces[3], u':', 16);
        if (octets.size() == 6 && !(octets[0] & 1)) {
            entries.push_back({trimmed(pieces[1], u"()").toString(),
                               QString::fromLatin1(QByteArrayView(octets).toByteArray().toHex(':').toUpper())});
        }
    }
    return entries;
}

LANDevice::Kind kind(const QStringList &services, const QString &name, const QString &model)
{
    using enum LANDevice::Kind;
    const QString text = (name + ' ' + model).toLower();
    const auto offers = [&services](auto... types) { return (services.contains(types) || ...); };
    const auto mentions = [&text](auto... words) { return (text.contains(words) || ...); };

    if (offers("_ipp._tcp", "_printer._tcp"))
        return Printer;
    if (mentions("iphone", "ipad"))
        return Phone;
    if (mentions("macbook", "imac", "mac mini") || model.startsWith("Mac"))
        return Computer;
    if (mentions("audioaccessory", "homepod"))
        return Speaker;
    if (offers("_googlecast._tcp") || mentions("tv", "uhd", "odyssey"))
        return Tv;
    if (offers("_spotify-connect._tcp", "_raop._tcp"))
        return Speaker;
    return offers("_smb._tcp") ? Computer : Unknown;
}

std::vector<LANDevice> merge(const std::vector<Candidate> &candidates, const std::vector<Announcement> &announcements,
                             const std::optional<QString> &router, const QString &own,
                             const std::optional<QString> &ownName)
{
    std::vector<LANDevice> devices;
    QSet<QString> seen;
    for (const Candidate &candidate : candidates) {
        LANDevice device = describe(candidate, announcements);
        if (seen.contains(device.id()))
            continue;
        seen.insert(device.id());
        if (device.ip == own) {
            device.kind = LANDevice::Kind::ThisMac;
            device.name = ownName ? ownName : device.name;
        } else if (device.ip == router) {
            device.kind = LANDevice::Kind::Router;
        }
        devices.push_back(std::move(device));
    }
    std::ranges::stable_sort(devices, {}, placeOf);
    return devices;
}

} // namespace NetworkDevices
