#include "ZorvikCore/Network/NetworkTools.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Numbers.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

QStringList NetworkTools::dnsTypes()
{
    return {"A", "AAAA", "CNAME", "MX", "TXT"};
}

bool NetworkTools::validHost(QStringView host)
{
    const auto isAllowed = [](QChar unit) {
        return unit.unicode() < 128 && (unit.isLetterOrNumber() || QStringView(u".-_:").contains(unit));
    };
    return !host.isEmpty() && host.size() <= 253 && !host.startsWith(u'-') && std::ranges::all_of(host, isAllowed);
}

std::optional<double> NetworkTools::ping(const QString &host, const std::stop_token &stop)
{
    if (!validHost(host))
        return std::nullopt;
    return parsePing(Command::output("/sbin/ping", {"-c", "1", "-W", "1000", host.toStdString()}, 3s, stop));
}

std::vector<TraceHop> NetworkTools::traceroute(const QString &host)
{
    if (!validHost(host))
        return {};
    return parseTraceroute(
        Command::output("/usr/sbin/traceroute", {"-n", "-q", "1", "-w", "1", "-m", "20", host.toStdString()}, 45s));
}

std::vector<DNSRecord> NetworkTools::lookup(const QString &host, const QString &type)
{
    if (!validHost(host) || !dnsTypes().contains(type))
        return {};
    return parseDig(Command::output(
        "/usr/bin/dig", {"+noall", "+answer", "+time=3", "+tries=1", host.toStdString(), type.toStdString()}, 8s));
}

std::optional<SpeedResult> NetworkTools::speedTest()
{
    return parseSpeed(Command::output("/usr/bin/networkQuality", {"-c"}, 90s));
}

bool NetworkTools::flushDNS()
{
    const auto result = Command::run("/usr/bin/dscacheutil", {"-flushcache"}, 15s);
    return result && result->status == 0;
}

std::optional<double> NetworkTools::parsePing(const QString &output)
{
    static const QRegularExpression time("time=([0-9.]*)");
    return parseNumber<double>(time.match(output).captured(1));
}

std::vector<TraceHop> NetworkTools::parseTraceroute(const QString &output)
{
    std::vector<TraceHop> hops;
    for (const QString &line : output.split(u'\n')) {
        const QStringList pieces = line.split(u' ', Qt::SkipEmptyParts);
        const auto number = pieces.size() < 2 ? std::nullopt : parseNumber<qint64>(pieces[0]);
        if (!number)
            continue;
        if (pieces[1] == "*")
            hops.push_back({.number = *number});
        else
            hops.push_back({*number, pieces[1], parseNumber<double>(pieces.value(2))});
    }
    return hops;
}

std::vector<DNSRecord> NetworkTools::parseDig(const QString &output)
{
    static const QRegularExpression answer(R"(^\s*(\S+)\s+(\S+)\s+\S+\s+(\S+)\s(.+)$)");
    std::vector<DNSRecord> records;
    for (const QString &line : output.split(u'\n')) {
        const auto fields = answer.match(line);
        if (const auto ttl = parseNumber<qint64>(fields.captured(2)))
            records.push_back({fields.captured(1), *ttl, fields.captured(3), fields.captured(4)});
    }
    return records;
}

std::optional<SpeedResult> NetworkTools::parseSpeed(const QString &output)
{
    const QJsonValue report = Json::parse(output.toUtf8());
    Json::Fields fields(report);
    return fields.checked(SpeedResult{
        .download = fields.required<double>(u"dl_throughput") / 1e6,
        .upload = fields.required<double>(u"ul_throughput") / 1e6,
        .latency = Json::as<double>(report["base_rtt"]),
        .responsiveness = Json::as<double>(report["responsiveness"]),
    });
}
