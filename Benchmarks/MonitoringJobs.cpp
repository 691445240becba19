#include "Job.h"

#include "ZorvikCore/Monitoring/PerformanceMonitor.h"
#include "ZorvikCore/Monitoring/ResourceSampler.h"

#include <ctime>

namespace {

/// What the live monitor reads in six seconds: a snapshot and three samples. The seconds are processor time, since a
/// snapshot mostly waits.
const Job monitor("monitor", "ROUNDS", [](const char *count) {
    const int rounds = std::max(QByteArray(count).toInt(), 1);
    ResourceSampler sampler;
    size_t processes = 0;

    const std::clock_t start = std::clock();
    for (int round = 0; round < rounds; ++round) {
        processes = PerformanceMonitor::snapshot().processes.size();
        for (int tick = 0; tick < 3; ++tick)
            sampler.sample();
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC / rounds;
    return QJsonObject{{"seconds", seconds}, {"processes", qint64(processes)}};
});

} // namespace
