#include "ZorvikCore/Maintenance/MaintenanceRunner.h"

#include "ZorvikCore/Cleaning/Scanners/CacheScanner.h"
#include "ZorvikCore/Cleaning/Scanners/LogScanner.h"
#include "ZorvikCore/Cleaning/Scanners/TempScanner.h"
#include "ZorvikCore/Disk/FileDates.h"

namespace {

constexpr std::chrono::days temporaryAge{3};
constexpr std::chrono::days logAge{30};
constexpr std::chrono::days cacheAge{30};

bool isUnused(const ScanItem &cache, Date now)
{
    const Date cutOff = now - cacheAge;
    if (cache.safety != Safety::Safe || !cache.lastUsed || *cache.lastUsed >= cutOff)
        return false;

    // A folder's own dates stay old while a program works deep inside it.
    const auto isOld = [cutOff](const FileStatus &status) { return FileDates::lastUsed(status) < cutOff; };
    return FileDates::holdsOnly(cache.url, isOld);
}

} // namespace

MaintenanceRunner::MaintenanceRunner(Path home, Path temporaryRoot)
    : m_home(standardized(home))
    , m_temporaryRoot(std::move(temporaryRoot))
{
}

MaintenanceRunner::Candidates MaintenanceRunner::candidates(MaintenanceTask task, Date now) const
{
    auto [items, roots] = scan(task, now);
    return {PathGuard(m_home).removable(std::move(items)), std::move(roots)};
}

RemovalResult MaintenanceRunner::run(MaintenanceTask task, const Trasher &trasher) const
{
    const auto [items, roots] = candidates(task, Dates::now());
    return trasher.trash(items, roots);
}

MaintenanceRunner::Candidates MaintenanceRunner::scan(MaintenanceTask task, Date now) const
{
    switch (task) {
    case MaintenanceTask::TemporaryFiles: {
        // The environment names this folder. Were it the home, every older document would pass for a temporary file.
        if (resolved(m_temporaryRoot) == resolved(m_home))
            break;
        const TempScanner scanner(m_temporaryRoot, temporaryAge);
        return {scanner.scan(now), scanner.allowedRoots()};
    }
    case MaintenanceTask::OldLogs: {
        const LogScanner scanner(m_home);
        return {scanner.scan(logAge.count(), now), scanner.allowedRoots()};
    }
    case MaintenanceTask::UnusedCaches: {
        const CacheScanner scanner(m_home);
        std::vector<ScanItem> caches = scanner.scan(now);
        std::erase_if(caches, [now](const ScanItem &cache) { return !isUnused(cache, now); });
        return {std::move(caches), scanner.allowedRoots()};
    }
    case MaintenanceTask::HealthCheck:
        break;
    }
    return {};
}
