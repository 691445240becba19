#pragma once

#include <QStringList>

#include <chrono>
#include <set>
#include <vector>

struct ProcessUsage {
    qint32 pid = 0;
    double cpu = 0;    ///< Per cent of one core.
    qint64 memory = 0; ///< Resident bytes.
    QString name;

    [[nodiscard]] qint32 id() const { return pid; }

    bool operator==(const ProcessUsage &) const = default;
};

/// One reading of the whole machine. Whatever could not be read is zero or empty.
struct SystemSnapshot {
    qint64 totalMemory = 0;
    qint64 usedMemory = 0;
    qint64 totalDisk = 0;
    qint64 freeDisk = 0;
    std::chrono::duration<double> uptime{};
    std::vector<ProcessUsage> processes;
    QStringList loginAgents;

    /// The largest eight, and the busiest five. Equals keep their order.
    [[nodiscard]] std::vector<ProcessUsage> topByMemory() const;
    [[nodiscard]] std::vector<ProcessUsage> topByCPU() const;

    /// What is wrong now, in sentences. None for a machine in good shape.
    [[nodiscard]] QStringList findings() const;

    /// What the user can safely do about it. Only the processes in `closable` are proposed for quitting.
    [[nodiscard]] QStringList safeActions(const std::set<qint32> &closable) const;
};
