#include "ZorvikCore/Cleaning/Scanners/TempScanner.h"

#include "ZorvikCore/Disk/FileSizer.h"

namespace {

/// Whatever cannot be seen counts as changed, because maintenance moves these entries without asking.
bool changed(const Path &url, const FileStatus &status, Date cutOff)
{
    if (status.modified > cutOff)
        return true;
    const auto stopAtRecent = [cutOff](const Walker::Entry &entry) {
        const bool isRecent = !entry.status() || entry.status()->modified > cutOff;
        return isRecent ? Walker::Step::Stop : Walker::Step::Continue;
    };
    return status.type == FileType::Folder
        && Walker::walkInParallel(url, {}, stopAtRecent) != Walker::Outcome::Complete;
}

} // namespace

TempScanner::TempScanner(Path root, std::chrono::seconds minimumAge)
    : m_root(std::move(root))
    , m_minimumAge(minimumAge)
{
}

std::vector<ScanItem> TempScanner::scan(Date now) const
{
    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(m_root, {.skipsHidden = true})) {
        if (url.filename().native().starts_with("com.apple."))
            continue;
        const auto status = FileSystem::status(url);
        if (!status || !status->isOwnedByUser || changed(url, *status, now - m_minimumAge))
            continue;
        if (const qint64 size = FileSizer::size(url); size > 0) {
            items.push_back({url, size, L10n::tr("Temporal"), std::nullopt, Safety::Safe,
                             L10n::tr("Archivo de trabajo que ya nadie usa")});
        }
    }
    return largestFirst(std::move(items));
}
