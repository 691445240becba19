#pragma once

#include <QStringList>

#include <optional>
#include <stop_token>
#include <vector>

struct TraceHop {
    qint64 number = 0;
    std::optional<QString> address; ///< Nothing when the hop did not answer.
    std::optional<double> milliseconds;

    bool operator==(const TraceHop &) const = default;
};

struct DNSRecord {
    QString name;
    qint64 ttl = 0;
    QString type;
    QString value;

    [[nodiscard]] QString id() const { return name + ' ' + type + ' ' + value; }
    bool operator==(const DNSRecord &) const = default;
};

struct SpeedResult {
    double download = 0; ///< Mbit/s
    double upload = 0;
    std::optional<double> latency;        ///< Milliseconds, on an idle line.
    std::optional<double> responsiveness; ///< Round trips per minute, on a full one.

    bool operator==(const SpeedResult &) const = default;
};

/// The diagnostics. Each runs one system tool and blocks; whatever goes wrong gives an empty result.
namespace NetworkTools {

/// The address whose latency stands for that of the internet.
inline constexpr QStringView publicResolver = u"1.1.1.1";

[[nodiscard]] QStringList dnsTypes();

/// Whether the text may reach a tool as a host: it can be neither an option nor anything but a name or an address.
[[nodiscard]] bool validHost(QStringView host);

/// The round trip in milliseconds.
[[nodiscard]] std::optional<double> ping(const QString &host, const std::stop_token &stop = {});

[[nodiscard]] std::vector<TraceHop> traceroute(const QString &host);
[[nodiscard]] std::vector<DNSRecord> lookup(const QString &host, const QString &type);
[[nodiscard]] std::optional<SpeedResult> speedTest();
[[nodiscard]] bool flushDNS();

[[nodiscard]] std::optional<double> parsePing(const QString &output);
[[nodiscard]] std::vector<TraceHop> parseTraceroute(const QString &output);
[[nodiscard]] std::vector<DNSRecord> parseDig(const QString &output);
[[nodiscard]] std::optional<SpeedResult> parseSpeed(const QString &output);

} // namespace NetworkTools
