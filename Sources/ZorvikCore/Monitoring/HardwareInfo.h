#pragma once

#include <QString>

#include <chrono>
#include <optional>

/// What the machine is. Whatever could not be read is zero, empty or absent.
struct HardwareInfo {
    QString chip;
    qint64 cores = 0;
    QString system;
    std::chrono::duration<double> uptime{};
    qint64 diskTotal = 0; ///< Of the volume that holds the home.
    qint64 diskFree = 0;
    std::optional<QString> diskStatus; ///< The startup disk's SMART status, "Verified" when all is well.

    /// Waits for the disk utility.
    [[nodiscard]] static HardwareInfo read();

    [[nodiscard]] static std::optional<QString> parseDiskStatus(const QString &report);
};
