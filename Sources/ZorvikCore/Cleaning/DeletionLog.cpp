#include "ZorvikCore/Cleaning/DeletionLog.h"

#include "ZorvikCore/Cleaning/RecoveryHistory.h"

DeletionLog &DeletionLog::shared()
{
    static DeletionLog log;
    return log;
}

std::vector<DeletionLog::Entry> DeletionLog::entries() const
{
    const std::scoped_lock lock(m_lock);
    return m_storage;
}

void DeletionLog::keepHistory(RecoveryHistory &history)
{
    const std::scoped_lock lock(m_lock);
    m_history = &history;
}

void DeletionLog::record(const ScanItem &item, const QString &action, const std::optional<QString> &failure)
{
    note(displayPath(item.url), item.size, action, item.category, failure);
}

void DeletionLog::note(const QString &path, qint64 bytes, const QString &action, const std::optional<QString> &category,
                       const std::optional<QString> &failure)
{
    const Entry entry{QUuid::createUuid(), Dates::now(), path, bytes, action, failure};

    std::unique_lock lock(m_lock);
    m_storage.push_back(entry);
    RecoveryHistory *history = m_history;
    lock.unlock(); // The history has a lock of its own, and the two are never held together.

    const bool onlyMoved = action.startsWith(L10n::tr("Movido"));
    if (history && category && !failure && !onlyMoved)
        history->add(RecoveryHistory::shortCategory(*category), bytes, entry.date);
}
