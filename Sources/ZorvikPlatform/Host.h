#pragma once

#include "ZorvikPlatform/Path.h"

#include <chrono>
#include <optional>

/// What the machine is, and how hard it is working. `root` is where the kernel's files are looked for.
namespace Host {

/// Counted since the machine started, over all its processors.
struct ProcessorTicks {
    double user = 0; ///< With niced work.
    double system = 0;
    double total = 0;
};

/// In bytes. The first three do not overlap, and together are all that programs cannot be given: the file cache is
/// in none of them.
struct Memory {
    qint64 active = 0;
    qint64 wired = 0;
    qint64 compressed = 0;
    qint64 swap = 0;
    qint64 total = 0;

    [[nodiscard]] qint64 used() const { return active + wired + compressed; }
};

/// In bytes. What the file system holds back from the user counts neither as used nor as free.
struct Capacity {
    qint64 total = 0;
    qint64 free = 0;
};

enum class ThermalState { Nominal, Fair, Serious, Critical };

[[nodiscard]] std::optional<ProcessorTicks> processorTicks(const Path &root = "/");
[[nodiscard]] std::optional<Memory> memory(const Path &root = "/");

/// 1 is normal, 2 a warning and 4 critical.
[[nodiscard]] std::optional<int> memoryPressureLevel(const Path &root = "/");

/// Of the hottest sensor. Some sensors are slow to answer.
[[nodiscard]] std::optional<ThermalState> thermalState(const Path &root = "/");

/// Of the volume that holds `path`. A network volume can block this.
[[nodiscard]] std::optional<Capacity> capacity(const Path &path);

/// Empty when the processor does not say.
[[nodiscard]] QString processorName(const Path &root = "/");
[[nodiscard]] int processorCount();
[[nodiscard]] QString systemVersion();

/// With the time spent suspended.
[[nodiscard]] std::chrono::duration<double> uptime();

} // namespace Host
