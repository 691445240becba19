#include "Zorvik/Network/ShownNetwork.h"

#include "ZorvikCore/Text/Format.h"

namespace {

struct KindLook {
    QString name;
    QString symbol;
};

KindLook lookOf(NetworkInterface::Kind kind)
{
    switch (kind) {
        using enum NetworkInterface::Kind;
    case Wifi:
        return {"Wi-Fi", "wifi"};
    case Ethernet:
        return {"Ethernet", "cable.connector"};
    case Thunderbolt:
        return {"Thunderbolt", "bolt.horizontal"};
    case Hotspot:
        return {L10n::tr("Punto de acceso"), "personalhotspot"};
    case Vpn:
        return {"VPN", "lock.shield"};
    case Other:
        break;
    }
    return {L10n::tr("Otra"), "network"};
}

} // namespace

QString orDash(const std::optional<QString> &text)
{
    return text.value_or("—");
}

QString formatMilliseconds(std::optional<double> milliseconds)
{
    return milliseconds ? Format::fixed(*milliseconds, 0) + " ms" : orDash({});
}

QString ShownUsage::bothWays() const
{
    return "↓ " + Format::fileSize(qint64(received)) + "   ↑ " + Format::fileSize(qint64(sent));
}

QString ShownUsage::totalText() const
{
    return Format::fileSize(qint64(total()));
}

QString ShownLatency::lossText() const
{
    return samples().empty() ? orDash({}) : Format::fixed(loss() * 100, 0) + '%';
}

QString ShownDetails::wifiSignal() const
{
    return wifi ? QString::number(wifi->rssi) + " dBm · " + L10n::tr(signalQuality(wifi->rssi)) : orDash({});
}

QString ShownDetails::linkRate() const
{
    return wifi ? Format::fixed(wifi->linkRate, 0) + " Mbps" : orDash({});
}

QString ShownDetails::channel() const
{
    return wifi && wifi->channel ? QString::number(*wifi->channel) : orDash({});
}

QString InterfaceRow::heading() const
{
    return lookOf(kind).name + " · " + displayName + " (" + name + (isPrimary ? ") ★" : ")");
}

QString InterfaceRow::kindSymbol() const
{
    return lookOf(kind).symbol;
}
