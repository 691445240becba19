#include "ZorvikCore/Cleaning/Scanners/LargeFileScanner.h"

#include "ZorvikCore/Cleaning/FileKind.h"
#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikPlatform/Places.h"

#include <unordered_set>

namespace {

std::vector<ScanItem> largeFilesIn(const Path &folder, const char *folderName, qint64 minimumSize)
{
    const Walker::Options options{.skipsHidden = true, .skipsPackageContents = true};
    return Walker::collect(folder, options, [&](const Walker::Entry &entry) -> std::optional<ScanItem> {
        if (entry.type() != FileType::Regular || !entry.status() || entry.status()->allocatedSize < minimumSize)
            return std::nullopt;
        const Path url = entry.path();
        const Date lastUsed = FileDates::lastUsed(*entry.status());
        const auto [safety, note] = Advice::forUserFile(url, lastUsed, Dates::now());
        const QString category = L10n::tr(rawValue(fileKind(url))) + " · " + folderName;
        return ScanItem{url, entry.status()->allocatedSize, category, lastUsed, safety, note};
    });
}

} // namespace

LargeFileScanner::LargeFileScanner(const Path &home)
{
    for (const char *name : folderNames)
        m_folders.push_back(Places(home).folder(*Places::named(name)));
}

std::vector<ScanItem> LargeFileScanner::scan(qint64 minimumSize) const
{
    std::vector<ScanItem> items;
    std::unordered_set<Path> seen; // One of the folders may be another, or lie inside it.
    for (size_t i = 0; i < m_folders.size(); ++i) {
        for (ScanItem &item : largeFilesIn(m_folders[i], folderNames[i], minimumSize)) {
            if (seen.insert(located(item.url)).second)
                items.push_back(std::move(item));
        }
    }
    return largestFirst(std::move(items));
}
