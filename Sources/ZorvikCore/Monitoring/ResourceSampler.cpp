#include "ZorvikCore/Monitoring/ResourceSampler.h"

namespace {

double clamped(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

MemoryPressure pressureOf(int level)
{
    if (level > 3)
        return MemoryPressure::Critical;
    return level > 1 ? MemoryPressure::Warning : MemoryPressure::Normal;
}

} // namespace

L10n::Key rawValue(MemoryPressure pressure)
{
    static constexpr L10n::Key labels[] = {"Normal"_key, "Alta"_key, "Crítica"_key};
    return labels[std::to_underlying(pressure)];
}

double ResourceSample::memoryFraction() const
{
    return clamped(double(usedMemory()) / double(std::max(totalMemory, 1LL)));
}

ResourceSampler::ResourceSampler(Path root)
    : m_root(std::move(root))
{
}

ResourceSample ResourceSampler::sample()
{
    const auto now = Host::processorTicks(m_root);
    const auto previous = std::exchange(m_previousTicks, now);

    double user = 0;
    double system = 0;
    if (now && previous && now->total > previous->total) {
        const double elapsed = now->total - previous->total;
        user = (now->user - previous->user) / elapsed;
        system = (now->system - previous->system) / elapsed;
    }

    const Host::Memory memory = Host::memory(m_root).value_or(Host::Memory());
    return {
        .cpu = clamped(system + user),
        .cpuSystem = clamped(system),
        .cpuUser = clamped(user),
        .active = memory.active,
        .wired = memory.wired,
        .compressed = memory.compressed,
        .swap = memory.swap,
        .totalMemory = memory.total,
        .pressure = pressureOf(Host::memoryPressureLevel(m_root).value_or(1)),
    };
}
