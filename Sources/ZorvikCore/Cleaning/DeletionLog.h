#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

#include <QUuid>

#include <mutex>

class RecoveryHistory;

/// Every removal that was attempted since the program started. It lives in memory only. Safe on any thread.
class DeletionLog {
public:
    struct Entry {
        QUuid id;
        Date date;
        QString path; ///< Or a description, for what is not a file.
        qint64 bytes = 0;
        QString action;
        std::optional<QString> failure;

        bool operator==(const Entry &) const = default;
    };

    [[nodiscard]] static DeletionLog &shared();

    /// Oldest first.
    [[nodiscard]] std::vector<Entry> entries() const;

    /// From now on, whatever frees space is also added to `history`, which must outlive the log's use.
    void keepHistory(RecoveryHistory &history);

    void record(const ScanItem &item, const QString &action, const std::optional<QString> &failure);

    /// For what is not a ScanItem. Without a category it stays out of the history.
    void note(const QString &path, qint64 bytes, const QString &action, const std::optional<QString> &category,
              const std::optional<QString> &failure);

private:
    mutable std::mutex m_lock;
    std::vector<Entry> m_storage;
    RecoveryHistory *m_history = nullptr;
};
