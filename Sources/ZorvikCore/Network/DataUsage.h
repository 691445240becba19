#pragma once

#include "ZorvikCore/Storage/RecordFile.h"

#include <QDate>
#include <QJsonValue>

#include <map>

/// What a byte counter has gained. One that went down has restarted, and has gained nothing that can be known.
[[nodiscard]] constexpr quint64 growth(quint64 before, quint64 after)
{
    return after > before ? after - before : 0;
}

/// The bytes moved on each of the last 400 days with traffic.
struct DataUsage {
    struct Counter {
        quint64 received = 0;
        quint64 sent = 0;

        [[nodiscard]] quint64 total() const { return received + sent; }
        Counter &operator+=(Counter other);
        bool operator==(const Counter &) const = default;

        [[nodiscard]] static std::optional<Counter> fromJson(const QJsonValue &value);
    };

    std::map<QString, Counter> days; ///< By "2025-03-14", whose order as text is that of the calendar.

    void add(Counter bytes, QDate day);
    [[nodiscard]] Counter today(QDate day) const;

    /// The days from the start of the billing cycle to `day`, both included.
    [[nodiscard]] Counter cycle(QDate day, qint64 resetDay) const;

    /// The first day of the cycle that holds `day`. A month that is too short for `resetDay` resets on its last day.
    [[nodiscard]] static QDate cycleStart(QDate day, qint64 resetDay);

    [[nodiscard]] static Path defaultFile();

    /// Empty when the file is missing or damaged.
    [[nodiscard]] static DataUsage load(RecordFile &file);
    [[nodiscard]] static std::optional<DataUsage> decode(const QByteArray &text);

    /// A failure is silent: the next save tries again.
    void save(RecordFile &file) const;
};
