#pragma once

#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Cleaning/PathGuard.h"
#include "ZorvikCore/Cleaning/RemovalResult.h"
#include "ZorvikPlatform/Trash.h"

#include <functional>
#include <span>

/// The one road by which files are removed. It checks each item just before moving it, logs every attempt, goes on
/// after a failure and never deletes anything outright.
class Trasher {
public:
    using Move = std::function<std::expected<void, QString>(const Path &)>;

    Trasher(PathGuard pathGuard, DeletionLog &log, QString action, Move move = Trash::move);

    /// For the user's home and the shared log.
    [[nodiscard]] static Trasher standard(QString action = L10n::tr("A la Papelera"), Move move = Trash::move);

    /// Blocks. Every item gets one entry in the log. When the program quits meanwhile, the item under way is finished,
    /// and the rest fail at once.
    [[nodiscard]] RemovalResult trash(std::span<const ScanItem> items, std::span<const Path> allowedRoots) const;

    /// Whether the location lies strictly inside one of the roots.
    [[nodiscard]] static bool isAllowed(const Path &url, std::span<const Path> roots);

    /// The one action that may touch a cloud file which is not downloaded.
    [[nodiscard]] static QString evictionAction();

private:
    [[nodiscard]] std::expected<void, QString> attempt(const Path &url, std::span<const Path> allowedRoots) const;

    Move m_move;
    PathGuard m_pathGuard;
    DeletionLog *m_log;
    QString m_action;
};
