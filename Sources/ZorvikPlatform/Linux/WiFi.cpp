#include "ZorvikPlatform/WiFi.h"

#include "ZorvikPlatform/Linux/Netlink.h"

#include <linux/genetlink.h>
#include <linux/nl80211.h>

namespace {

using Netlink::Attributes;

/// A listing that fails has no entries, which is all that these readings need to know.
void list(quint16 family, const auto &request, const std::function<void(Attributes)> &visit)
{
    std::ignore = Netlink::dump<genlmsghdr>(NETLINK_GENERIC, family, request,
                                            [&](const genlmsghdr &, Attributes entry) { visit(entry); });
}

struct AboutAdapter {
    genlmsghdr command;
    nlattr attribute{.nla_len = NLA_HDRLEN + sizeof(quint32), .nla_type = NL80211_ATTR_IFINDEX};
    quint32 index = 0;
};

std::optional<quint16> wirelessFamily()
{
    std::optional<quint16> id;
    list(GENL_ID_CTRL, genlmsghdr{.cmd = CTRL_CMD_GETFAMILY}, [&](Attributes family) {
        if (family.text(CTRL_ATTR_FAMILY_NAME) == NL80211_GENL_NAME)
            id = family.value<quint16>(CTRL_ATTR_FAMILY_ID);
    });
    return id;
}

std::optional<int> noiseOf(quint16 family, quint32 index)
{
    std::optional<int> noise;
    list(family, AboutAdapter{.command = {.cmd = NL80211_CMD_GET_SURVEY}, .index = index}, [&](Attributes survey) {
        // The mark of the channel in use is an attribute without contents, which is empty but not null.
        const Attributes channel = survey.nested(NL80211_ATTR_SURVEY_INFO);
        if (!channel.bytes(NL80211_SURVEY_INFO_IN_USE).isNull())
            noise = channel.value<qint8>(NL80211_SURVEY_INFO_NOISE);
    });
    return noise;
}

std::optional<WiFiSignal> signalOf(quint16 family, Attributes adapter)
{
    const quint32 index = adapter.value<quint32>(NL80211_ATTR_IFINDEX).value_or(0);
    std::optional<WiFiSignal> signal;
    list(family, AboutAdapter{.command = {.cmd = NL80211_CMD_GET_STATION}, .index = index}, [&](Attributes station) {
        const Attributes accessPoint = station.nested(NL80211_ATTR_STA_INFO);
        const int rssi = accessPoint.value<qint8>(NL80211_STA_INFO_SIGNAL).value_or(0); // NOLINT(*-signed-char-misuse)
        const auto tenthsOfMegabits =
            accessPoint.nested(NL80211_STA_INFO_TX_BITRATE).value<quint32>(NL80211_RATE_INFO_BITRATE32);
        if (rssi != 0) {
            signal = {rssi, noiseOf(family, index), tenthsOfMegabits.value_or(0) / 10.0,
                      adapter.value<quint32>(NL80211_ATTR_WIPHY_FREQ).and_then(WiFi::channelAt)};
        }
    });
    return signal;
}

} // namespace

std::optional<WiFiSignal> WiFi::signal()
{
    const auto family = wirelessFamily();
    if (!family)
        return std::nullopt;
    std::optional<WiFiSignal> signal;
    list(*family, genlmsghdr{.cmd = NL80211_CMD_GET_INTERFACE}, [&](Attributes adapter) {
        if (!signal && adapter.value<quint32>(NL80211_ATTR_IFTYPE) == NL80211_IFTYPE_STATION)
            signal = signalOf(*family, adapter);
    });
    return signal;
}

std::optional<int> WiFi::channelAt(unsigned megahertz)
{
    // Channels lie 5 MHz apart, counted from the base of their band.
    struct Band {
        unsigned lowest, highest, base;
    };
    constexpr Band bands[] = {
        {2412, 2472, 2407}, {2484, 2484, 2414}, {4910, 4980, 4000},
        {5005, 5920, 5000}, {5935, 5935, 5925}, {5955, 7115, 5950},
    };
    for (const auto &[lowest, highest, base] : bands) {
        if (megahertz >= lowest && megahertz <= highest)
            return (megahertz - base) / 5;
    }
    return std::nullopt;
}
