#include "ZorvikCore/Cleaning/Scanners/TempScanner.h"

#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"

TempScanner::TempScanner(Path root, std::chrono::seconds minimumAge)
    : m_root(std::move(root))
    , m_minimumAge(minimumAge)
{
}

std::vector<ScanItem> TempScanner::scan(Date now) const
{
    const auto isUnchanged = [cutOff = now - m_minimumAge](const FileStatus &status) {
        return status.modified <= cutOff;
    };
    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(m_root, {.skipsHidden = true})) {
        if (url.filename().native().starts_with("com.apple."))
            continue;
        const auto status = FileSystem::status(url);
        if (!status || !status->isOwnedByUser || !FileDates::holdsOnly(url, isUnchanged))
            continue;
        if (const qint64 size = FileSizer::size(url); size > 0) {
            items.push_back({url, size, L10n::tr("Temporal"), std::nullopt, Safety::Safe,
                             L10n::tr("Archivo de trabajo que ya nadie usa")});
        }
    }
    return largestFirst(std::move(items));
}
