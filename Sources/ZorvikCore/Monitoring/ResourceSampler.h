#pragma once

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Host.h"

enum class MemoryPressure { Normal, Warning, Critical };

[[nodiscard]] L10n::Key rawValue(MemoryPressure pressure);

/// The load of the machine. Whatever could not be read is zero.
struct ResourceSample {
    double cpu = 0; ///< Fractions of the processor time since the previous sample.
    double cpuSystem = 0;
    double cpuUser = 0;
    qint64 active = 0;
    qint64 wired = 0;
    qint64 compressed = 0;
    qint64 swap = 0;
    qint64 totalMemory = 0;
    MemoryPressure pressure = MemoryPressure::Normal;

    [[nodiscard]] qint64 usedMemory() const { return active + wired + compressed; }
    [[nodiscard]] double memoryFraction() const;
    [[nodiscard]] double overall() const { return (cpu + memoryFraction()) / 2; }
};

/// Every loop owns one, and discards its first sample, which has no processor figures yet. Sampling reads only the
/// kernel's own counters, so it is quick enough for the main thread.
class ResourceSampler {
public:
    explicit ResourceSampler(Path root = "/");

    ResourceSample sample();

private:
    Path m_root;
    std::optional<Host::ProcessorTicks> m_previousTicks;
};
