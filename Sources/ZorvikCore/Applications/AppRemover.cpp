#include "ZorvikCore/Applications/AppRemover.h"

#include "ZorvikCore/Cleaning/FinderTrash.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikPlatform/Places.h"

namespace {

void append(RemovalResult &result, const RemovalResult &more)
{
    result.removed.insert(result.removed.end(), more.removed.begin(), more.removed.end());
    result.failed.insert(result.failed.end(), more.failed.begin(), more.failed.end());
}

} // namespace

AppRemover::AppRemover(std::vector<Path> allowedRoots, Automation::Runner finder)
    : m_roots(std::move(allowedRoots))
    , m_finder(std::move(finder))
{
}

RemovalResult AppRemover::uninstall(const Path &bundle, std::vector<ScanItem> items) const
{
    const auto leftovers =
        std::ranges::stable_partition(items, [&](const ScanItem &item) { return item.url == bundle; });
    RemovalResult result = remove({items.begin(), leftovers.begin()});
    if (result.failed.empty())
        append(result, remove(leftovers));
    return result;
}

Automation::Runner AppRemover::hostFinder()
{
    return Automation::hasFinder() ? Automation::run : Automation::Runner();
}

RemovalResult AppRemover::remove(std::span<const ScanItem> items) const
{
    RemovalResult result = Trasher::standard().trash(items, m_roots);
    if (m_finder)
        retryThroughFinder(result);
    return result;
}

void AppRemover::retryThroughFinder(RemovalResult &result) const
{
    // What was refused for where it lies stays refused.
    const PathGuard guard(Places::userHome());
    std::vector<ScanItem> candidates;
    for (const auto &[item, reason] : result.failed) {
        if (Trasher::isAllowed(item.url, m_roots) && !guard.blockReason(item.url))
            candidates.push_back(item);
    }

    bool isCancelled = false;
    const auto askFinder = [&](const Path &url) -> std::expected<void, QString> {
        const auto moved = FinderTrash::move(url, m_finder);
        if (moved)
            return {};
        isCancelled = moved.error().cancelled;
        return std::unexpected(moved.error().errorDescription);
    };
    const Trasher finder = Trasher::standard(L10n::tr("A la Papelera (Finder)"), askFinder);
    for (const ScanItem &item : candidates) {
        std::erase_if(result.failed,
                      [&](const RemovalResult::Failure &failure) { return failure.item.url == item.url; });
        append(result, finder.trash({&item, 1}, m_roots));
        if (isCancelled)
            break;
    }
}
