#pragma once

#include "ZorvikCore/Storage/RecordFile.h"

#include <QJsonValue>
#include <QUuid>

#include <mutex>
#include <vector>

/// The space that has been freed, kept across runs. Safe on any thread.
class RecoveryHistory {
public:
    /// One burst of removals of one category.
    struct Record {
        QUuid id;
        Date date; ///< Of the first removal.
        QString category;
        qint64 count = 0;
        qint64 bytes = 0;

        [[nodiscard]] static std::optional<Record> fromJson(const QJsonValue &json);
        [[nodiscard]] QJsonValue toJson() const;

        bool operator==(const Record &) const = default;
    };

    [[nodiscard]] static RecoveryHistory &shared();

    explicit RecoveryHistory(Path file);

    /// Oldest first.
    [[nodiscard]] std::vector<Record> records() const;

    /// Counts one removal. The file is complete again before this returns.
    void add(const QString &category, qint64 bytes, Date moment);

    /// The name under which an item's category is counted: what precedes its first "·" or ":".
    [[nodiscard]] static QString shortCategory(const QString &category);

    [[nodiscard]] static qint64 totalBytes(std::span<const Record> records);

    /// The plain-text report that the user can export.
    [[nodiscard]] static QString report(std::span<const Record> records, Date now);

private:
    void save();

    mutable std::mutex m_lock;
    RecordFile m_file;
    std::vector<Record> m_storage;
};
