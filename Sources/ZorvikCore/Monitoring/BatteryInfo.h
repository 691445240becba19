#pragma once

#include "ZorvikPlatform/Battery.h"

/// The battery at this moment.
struct BatteryInfo {
    qint64 charge = 0; ///< Per cent.
    qint64 cycles = 0;
    qint64 designCycles = 0;
    bool pluggedIn = false;
    bool charging = false;
    std::optional<double> watts; ///< What the whole machine draws.

    /// Nothing without a battery. It starts no tool, but some firmware is slow, so it belongs in background work.
    [[nodiscard]] static std::optional<BatteryInfo> read(const Path &root = "/");
};

/// How the battery has aged.
struct BatteryHealth {
    std::optional<qint64> maximumCapacity; ///< Per cent of what it held when new.
    std::optional<QString> condition;

    /// Waits for the system profiler.
    [[nodiscard]] static BatteryHealth read();

    [[nodiscard]] static BatteryHealth parse(const QByteArray &powerReport);
};
