#include "ZorvikCore/Cleaning/Scanners/DownloadsScanner.h"

#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikPlatform/Places.h"

DownloadsScanner::DownloadsScanner(const Path &home)
    : m_downloads(Places(home).folder(Place::Downloads))
    , m_trash(Places(home).folder(Place::Trash))
{
}

std::vector<ScanItem> DownloadsScanner::scan(qint64 largerThan, qint64 olderThanDays, Date now) const
{
    const Date cutOff = now - std::chrono::days(olderThanDays);

    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(m_downloads, {.skipsHidden = true})) {
        const qint64 size = FileSizer::size(url);
        const auto lastUsed = FileDates::lastUsed(url);
        if (size > 0 && (size >= largerThan || (lastUsed && *lastUsed < cutOff))) {
            const auto [safety, note] = Advice::forUserFile(url, lastUsed, now);
            items.push_back({url, size, L10n::tr("Descarga"), lastUsed, safety, note});
        }
    }
    return largestFirst(std::move(items));
}

std::optional<qint64> DownloadsScanner::trashSize() const
{
    if (!FileSystem::isMissing(m_trash) && !Walker::canList(m_trash))
        return std::nullopt;
    return FileSizer::size(resolved(m_trash));
}
