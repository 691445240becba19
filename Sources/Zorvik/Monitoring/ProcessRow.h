#pragma once

#include "ZorvikCore/Monitoring/SystemSnapshot.h"

#include <QObject>

/// A row of a list of processes.
struct ProcessRow : ProcessUsage {
    Q_GADGET
    Q_PROPERTY(int pid MEMBER pid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 memory MEMBER memory)
    Q_PROPERTY(int cpuPercent READ cpuPercent)
    Q_PROPERTY(bool isQuittable MEMBER isQuittable)

public:
    bool isQuittable = false;

    [[nodiscard]] static std::vector<ProcessRow> listOf(const std::vector<ProcessUsage> &processes,
                                                        const std::set<qint32> &quittable = {})
    {
        std::vector<ProcessRow> rows;
        rows.reserve(processes.size());
        for (const ProcessUsage &process : processes)
            rows.push_back({process, quittable.contains(process.pid)});
        return rows;
    }

    [[nodiscard]] int cpuPercent() const { return int(cpu); }
    [[nodiscard]] qint32 key() const { return pid; }
    bool operator==(const ProcessRow &) const = default;
};
