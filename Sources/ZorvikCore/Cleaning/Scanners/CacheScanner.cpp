#include "ZorvikCore/Cleaning/Scanners/CacheScanner.h"

#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikPlatform/Places.h"

#include <QStringList>

namespace {

/// DeveloperScanner reports these, with warnings of their own.
constexpr const char *developerCaches[] = {"Homebrew", "pip"};

/// Caches that may hold a sign-in.
constexpr const char *sensitive[] = {"google", "chrome",  "firefox",  "microsoft",
                                     "adobe",  "spotify", "cloudkit", "familycircle"};

bool isSkipped(const QString &name)
{
    return name.startsWith("com.apple.") || name == ".DS_Store"
        || std::ranges::any_of(developerCaches, [&](const char *cache) { return name == cache; });
}

bool holdsSignIn(const QString &name)
{
    const auto isInName = [lowered = name.toLower()](const char *keyword) { return lowered.contains(keyword); };
    return !name.endsWith(".ShipIt") && std::ranges::any_of(sensitive, isInName);
}

Advice advice(const QString &name, std::optional<Date> lastUsed, Date now)
{
    if (holdsSignIn(name))
        return {Safety::Keep, L10n::tr("Podrías tener que volver a iniciar sesión")};
    if (lastUsed && now - *lastUsed < std::chrono::days(3))
        return {Safety::Keep, L10n::tr("La app lo usó en los últimos 3 días")};
    return {Safety::Safe, L10n::tr("La app lo vuelve a crear sola")};
}

} // namespace

CacheScanner::CacheScanner(const Path &home)
    : m_caches(Places(home).folder(Place::Caches))
{
}

std::vector<ScanItem> CacheScanner::scan(Date now) const
{
    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(m_caches)) {
        const QString name = displayName(url);
        const qint64 size = isSkipped(name) ? 0 : FileSizer::size(url);
        if (size <= 0)
            continue;
        const auto lastUsed = FileDates::lastUsed(url);
        const auto [safety, note] = advice(name, lastUsed, now);
        items.push_back({url, size, L10n::tr("Caché"), lastUsed, safety, note});
    }
    return largestFirst(std::move(items));
}
