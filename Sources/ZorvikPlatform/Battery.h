#pragma once

#include "ZorvikPlatform/Path.h"

#include <optional>

/// The battery that powers the machine. Several count as one; that of a mouse or a headset does not count.
namespace Battery {

/// Whatever the battery does not report is absent.
struct Properties {
    std::optional<qint64> charge; ///< Per cent.
    std::optional<qint64> cycles;
    std::optional<qint64> designCycles;
    bool isPluggedIn = false;
    bool isCharging = false;
    std::optional<double> systemLoad;      ///< Milliwatts. Known only while the battery alone supplies them.
    std::optional<qint64> maximumCapacity; ///< Per cent of what it held when new.
    std::optional<QString> condition;
};

/// Nothing on a machine without one. The firmware can take a moment to answer.
[[nodiscard]] std::optional<Properties> read(const Path &root = "/");

} // namespace Battery
