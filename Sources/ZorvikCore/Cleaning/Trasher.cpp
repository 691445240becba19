#include "ZorvikCore/Cleaning/Trasher.h"

#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/Shutdown.h"

Trasher::Trasher(PathGuard pathGuard, DeletionLog &log, QString action, Move move)
    : m_move(std::move(move))
    , m_pathGuard(std::move(pathGuard))
    , m_log(&log)
    , m_action(std::move(action))
{
}

Trasher Trasher::standard(QString action, Move move)
{
    return {PathGuard(Places::userHome()), DeletionLog::shared(), std::move(action), std::move(move)};
}

RemovalResult Trasher::trash(std::span<const ScanItem> items, std::span<const Path> allowedRoots) const
{
    RemovalResult result;
    for (const ScanItem &item : items) {
        const auto hold = Shutdown::hold();
        const auto moved =
            hold ? attempt(item.url, allowedRoots) : std::unexpected(L10n::tr("Zorvik se está cerrando"));
        if (moved) {
            result.removed.push_back(item);
            m_log->record(item, m_action, std::nullopt);
        } else {
            result.failed.push_back({item, moved.error()});
            m_log->record(item, m_action, moved.error());
        }
    }
    return result;
}

bool Trasher::isAllowed(const Path &url, std::span<const Path> roots)
{
    const Path location = located(url);
    return std::ranges::any_of(roots, [&](const Path &root) {
        // A root that is a link can lie inside the very folder that it leads to.
        return isInside(location, resolved(root)) && location != located(root);
    });
}

QString Trasher::evictionAction()
{
    return L10n::tr("Copia local liberada");
}

std::expected<void, QString> Trasher::attempt(const Path &url, std::span<const Path> allowedRoots) const
{
    if (!isAllowed(url, allowedRoots))
        return std::unexpected(L10n::tr("Fuera de las carpetas permitidas"));
    if (const auto reason = m_pathGuard.blockReason(url)) {
        const bool evicts = m_action == evictionAction() && reason->startsWith(L10n::tr("Está en iCloud"));
        if (!evicts)
            return std::unexpected(*reason);
    }
    // In the form that was checked: the system would take a ".." after a link somewhere else.
    return m_move(standardized(url));
}
