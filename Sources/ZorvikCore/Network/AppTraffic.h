#pragma once

#include "ZorvikCore/Network/NetworkProcesses.h"
#include "ZorvikPlatform/Date.h"

#include <unordered_map>

/// Turns successive readings of the processes' totals into rates.
class AppTraffic {
public:
    struct AppRow {
        qint32 id = 0; ///< The process id.
        QString name;
        double download = 0; ///< Bytes per second since the previous reading.
        double upload = 0;
        quint64 sessionBytes = 0; ///< What it has moved while somebody was looking.

        bool operator==(const AppRow &) const = default;
    };

    /// The next reading is only a baseline: what moved since the last one is not counted.
    void restart() { m_previousDate.reset(); }

    /// The processes that have used the network, the busiest first.
    [[nodiscard]] std::vector<AppRow> update(const std::vector<ProcessTraffic> &reading, Date now);

private:
    std::unordered_map<qint32, ProcessTraffic> m_previous;
    std::optional<Date> m_previousDate;
    std::unordered_map<qint32, quint64> m_totals;
};
