#pragma once

#include "ZorvikCore/Network/DataUsage.h"
#include "ZorvikCore/Network/Latency.h"
#include "ZorvikCore/Network/NetworkDetails.h"

#include <QtQml/qqmlregistration.h>

// The network's values as views see them. Where there is no value, the text is a dash.

[[nodiscard]] QString orDash(const std::optional<QString> &text);

/// "12 ms"
[[nodiscard]] QString formatMilliseconds(std::optional<double> milliseconds);

struct ShownUsage : DataUsage::Counter {
    Q_GADGET
    QML_VALUE_TYPE(shownUsage)
    Q_PROPERTY(QString bothWays READ bothWays)
    Q_PROPERTY(QString total READ totalText)

public:
    [[nodiscard]] QString bothWays() const;
    [[nodiscard]] QString totalText() const;
};

struct ShownLatency : Latency {
    Q_GADGET
    QML_VALUE_TYPE(shownLatency)
    Q_PROPERTY(QString ping READ pingText)
    Q_PROPERTY(QString jitter READ jitterText)
    Q_PROPERTY(QString loss READ lossText)

public:
    [[nodiscard]] QString pingText() const { return formatMilliseconds(average()); }
    [[nodiscard]] QString jitterText() const { return formatMilliseconds(jitter()); }
    [[nodiscard]] QString lossText() const;
};

struct ShownDetails : NetworkDetails {
    Q_GADGET
    QML_VALUE_TYPE(shownDetails)
    Q_PROPERTY(QString router READ routerText)
    Q_PROPERTY(QString dns READ dnsText)
    Q_PROPERTY(bool hasPrimary READ hasPrimary)
    Q_PROPERTY(QString primaryName READ primaryName)
    Q_PROPERTY(QString primaryAddress READ primaryAddress)
    Q_PROPERTY(bool hasWifi READ hasWifi)
    Q_PROPERTY(QString wifiSignal READ wifiSignal)
    Q_PROPERTY(QString linkRate READ linkRate)
    Q_PROPERTY(QString channel READ channel)

public:
    [[nodiscard]] QString routerText() const { return orDash(router); }
    [[nodiscard]] QString dnsText() const { return dns.isEmpty() ? orDash({}) : dns.join(", "); }
    [[nodiscard]] bool hasPrimary() const { return primary().has_value(); }
    [[nodiscard]] QString primaryName() const { return primary().value_or(NetworkInterface()).displayName; }
    [[nodiscard]] QString primaryAddress() const { return orDash(primary().value_or(NetworkInterface()).ipv4); }
    [[nodiscard]] bool hasWifi() const { return wifi.has_value(); }
    [[nodiscard]] QString wifiSignal() const;
    [[nodiscard]] QString linkRate() const;
    [[nodiscard]] QString channel() const;
};

struct InterfaceRow : NetworkInterface {
    Q_GADGET
    Q_PROPERTY(QString heading READ heading)
    Q_PROPERTY(QString kindSymbol READ kindSymbol)
    Q_PROPERTY(QString ipv4 READ ipv4Text)
    Q_PROPERTY(QString netmask READ netmaskText)
    Q_PROPERTY(QString ipv6 READ ipv6Text)

public:
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString kindSymbol() const;
    [[nodiscard]] QString ipv4Text() const { return orDash(ipv4); }
    [[nodiscard]] QString netmaskText() const { return orDash(netmask); }
    [[nodiscard]] QString ipv6Text() const { return ipv6.isEmpty() ? orDash({}) : ipv6.join(u'\n'); }
    [[nodiscard]] QString key() const { return name; }
};
