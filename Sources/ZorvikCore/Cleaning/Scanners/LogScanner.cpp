#include "ZorvikCore/Cleaning/Scanners/LogScanner.h"

#include "ZorvikCore/Disk/Walker.h"

LogScanner::LogScanner(const Path &home)
    : m_logs(home / "Library/Logs")
{
}

std::vector<ScanItem> LogScanner::scan(qint64 olderThanDays, Date now) const
{
    const Date cutOff = now - std::chrono::days(olderThanDays);
    const QString log = L10n::tr("Registro");
    const QString crashReport = L10n::tr("Informe de fallo");
    const QString note = L10n::tr("Más de %lld días de antigüedad", olderThanDays);

    return largestFirst(Walker::collect(m_logs, {}, [&](const Walker::Entry &entry) -> std::optional<ScanItem> {
        if (entry.type() != FileType::Regular || entry.name() == ".DS_Store")
            return std::nullopt;
        const auto &status = entry.status();
        if (!status || status->modified >= cutOff)
            return std::nullopt;
        Path url = entry.path();
        const bool isCrash = std::ranges::find(url, "DiagnosticReports") != url.end();
        return ScanItem{std::move(url),   status->allocatedSize, isCrash ? crashReport : log,
                        status->modified, Safety::Safe,          note};
    }));
}
