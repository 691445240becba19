#include "ZorvikCore/Photos/PhotoLibraryService.h"

#include "ZorvikCore/Cleaning/Trasher.h"

namespace {

bool keepsACopy(const PhotoLibrary &library, const PhotoGroup &group, const PhotoIDs &ids)
{
    return std::ranges::any_of(
        group.photos, [&](const PhotoMetrics &photo) { return !ids.contains(photo.id) && library.holds(photo); });
}

void record(DeletionLog &log, const PhotoMetrics &photo, const std::optional<QString> &failure)
{
    log.note("Fotos: " + photo.id, photo.fileSize, L10n::tr("A «Eliminado» de Fotos"), L10n::tr("Fotos"), failure);
}

/// Gives the reason when the photo stays.
std::optional<QString> trash(const PhotoLibrary &library, const PathGuard &guard, const PhotoMetrics &photo,
                             DeletionLog &log)
{
    // A photo is logged under its identifier, so the trasher's own entry is dropped. It is logged as part of the
    // move, which the end of the program waits for.
    DeletionLog dropped;
    const Trasher trasher(guard, dropped, {}, [&](const Path &path) {
        auto moved = Trash::move(path);
        if (moved)
            record(log, photo, std::nullopt);
        return moved;
    });
    const auto failed =
        trasher.trash(std::array{ScanItem{.url = library.location(photo.id)}}, std::array{library.root()}).failed;
    return failed.empty() ? std::nullopt : std::optional(failed.front().reason);
}

} // namespace

PhotoIDs PhotoLibraryService::outdated(const PhotoLibrary &library, std::span<const PhotoGroup> groups)
{
    PhotoIDs ids;
    for (const PhotoGroup &group : groups) {
        for (const PhotoMetrics &photo : group.photos) {
            if (!library.holds(photo))
                ids.insert(photo.id);
        }
    }
    return ids;
}

PhotoLibraryService::Deletion PhotoLibraryService::deletePhotos(const PhotoLibrary &library,
                                                                std::span<const PhotoGroup> groups, const PhotoIDs &ids,
                                                                DeletionLog &log)
{
    const PathGuard guard(Places::userHome());
    Deletion deletion;
    for (const PhotoGroup &group : groups) {
        const bool needsKeeper = group.kind != PhotoGroupKind::Clutter && !group.isEmptiedBy(ids);
        for (const PhotoMetrics &photo : group.photos) {
            if (!ids.contains(photo.id))
                continue;
            if (!library.holds(photo)) {
                deletion.outdated.insert(photo.id);
                continue;
            }
            const auto reason = needsKeeper && !keepsACopy(library, group, ids)
                ? L10n::tr("La foto que ibas a conservar ya no está o ha cambiado")
                : trash(library, guard, photo, log);
            if (!reason) {
                deletion.moved.insert(photo.id);
                continue;
            }
            record(log, photo, reason);
            if (deletion.refused++ == 0)
                deletion.firstReason = reason;
        }
    }
    return deletion;
}
