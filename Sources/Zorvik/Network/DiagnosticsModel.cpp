#include "Zorvik/Network/DiagnosticsModel.h"

#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/Trim.h"

QmlTask DiagnosticsModel::findPublicIP()
{
    m_askingPublicIP = true;
    Q_EMIT changed();

    const auto address = co_await background(this, [] { return NetworkDetails::publicIP(); });
    m_publicIP = address.value_or(L10n::tr("No se pudo obtener"));
    m_askingPublicIP = false;
    Q_EMIT changed();
}

QmlTask DiagnosticsModel::testSpeed()
{
    m_testingSpeed = true;
    m_speedFailed = false;
    Q_EMIT changed();

    const auto speed = co_await background(this, NetworkTools::speedTest);
    m_speed.setRows(speed ? rowsOf(*speed) : std::vector<DiagnosticRow>());
    m_speedFailed = !speed;
    m_testingSpeed = false;
    Q_EMIT changed();
}

QmlTask DiagnosticsModel::flushDNS()
{
    const bool isFlushed = co_await background(this, NetworkTools::flushDNS);
    m_flushMessage = L10n::tr(isFlushed ? "Caché de DNS vaciada." : "No se pudo vaciar la caché.");
    Q_EMIT changed();
}

bool DiagnosticsModel::canTrace() const
{
    return !m_tracing && NetworkTools::validHost(trimmedSpaces(m_traceHost));
}

QmlTask DiagnosticsModel::trace()
{
    if (!canTrace())
        co_return;
    m_tracing = true;
    Q_EMIT changed();
    m_hops.setRows({});

    const QString host = trimmedSpaces(m_traceHost);
    m_hops.setRows(rowsOf(co_await background(this, [host] { return NetworkTools::traceroute(host); })));
    m_tracing = false;
    m_traced = true;
    Q_EMIT changed();
}

bool DiagnosticsModel::canLookUp() const
{
    return !m_lookingUp && NetworkTools::validHost(trimmedSpaces(m_lookupHost));
}

QmlTask DiagnosticsModel::lookup()
{
    if (!canLookUp())
        co_return;
    m_lookingUp = true;
    Q_EMIT changed();

    const auto records = co_await background(
        this, [host = trimmedSpaces(m_lookupHost), type = m_lookupType] { return NetworkTools::lookup(host, type); });
    std::vector<DiagnosticRow> rows;
    rows.reserve(records.size());
    for (const DNSRecord &record : records)
        rows.push_back({rows.size(), record.type + " · TTL " + QString::number(record.ttl), record.value});
    m_records.setRows(std::move(rows));
    m_lookingUp = false;
    m_lookedUp = true;
    Q_EMIT changed();
}

std::vector<DiagnosticRow> DiagnosticsModel::rowsOf(const SpeedResult &speed)
{
    std::vector<DiagnosticRow> rows;
    const auto add = [&rows](L10n::Key label, std::optional<double> figure, int decimals, const char *unit) {
        if (figure)
            rows.push_back({rows.size(), L10n::tr(label), Format::fixed(*figure, decimals) + ' ' + unit});
    };
    add("Bajada"_key, speed.download, 1, "Mbps");
    add("Subida"_key, speed.upload, 1, "Mbps");
    add("Ping"_key, speed.latency, 0, "ms");
    add("Respuesta con la red ocupada"_key, speed.responsiveness, 0, "RPM");
    return rows;
}

std::vector<HopRow> DiagnosticsModel::rowsOf(const std::vector<TraceHop> &hops)
{
    double scale = 1;
    for (const TraceHop &hop : hops)
        scale = std::max(scale, hop.milliseconds.value_or(0));

    std::vector<HopRow> rows;
    rows.reserve(hops.size());
    for (const TraceHop &hop : hops)
        rows.push_back({hop, hop.milliseconds.value_or(0) / scale});
    return rows;
}
