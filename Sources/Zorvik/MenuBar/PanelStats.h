#pragma once

#include "ZorvikCore/Monitoring/BatteryInfo.h"
#include "ZorvikCore/Monitoring/HardwareInfo.h"
#include "ZorvikCore/Monitoring/ResourceSampler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The latest readings of the machine, and how the panel words them. What has not been read yet is zero or absent.
struct PanelStats {
    Q_GADGET
    QML_VALUE_TYPE(panelStats)
    Q_PROPERTY(QString cpuPercent READ cpuPercent)
    Q_PROPERTY(QString cpuShares READ cpuShares)
    Q_PROPERTY(QString overallNote READ overallNote)

    Q_PROPERTY(double memoryFraction READ memoryFraction)
    Q_PROPERTY(QString memoryPercent READ memoryPercent)
    Q_PROPERTY(QString pressure READ pressure)
    Q_PROPERTY(qint64 active READ active)
    Q_PROPERTY(qint64 wired READ wired)
    Q_PROPERTY(qint64 compressed READ compressed)

    Q_PROPERTY(bool hasDisk READ hasDisk)
    Q_PROPERTY(double diskFraction READ diskFraction)
    Q_PROPERTY(QString diskPercent READ diskPercent)
    Q_PROPERTY(QString diskUse READ diskUse)

    Q_PROPERTY(bool hasBattery READ hasBattery)
    Q_PROPERTY(bool isCharging READ isCharging)
    Q_PROPERTY(QString charge READ charge)
    Q_PROPERTY(QString powerSource READ powerSource)
    Q_PROPERTY(QString capacity READ capacity)
    Q_PROPERTY(QString cycles READ cycles)
    /// Empty when it is not known.
    Q_PROPERTY(QString draw READ draw)

public:
    ResourceSample sample;
    HardwareInfo hardware;
    std::optional<BatteryInfo> battery;
    BatteryHealth health;

    [[nodiscard]] QString cpuPercent() const { return percent(sample.cpu); }
    [[nodiscard]] QString cpuShares() const;
    [[nodiscard]] QString overallNote() const;

    [[nodiscard]] double memoryFraction() const { return sample.memoryFraction(); }
    [[nodiscard]] QString memoryPercent() const { return percent(memoryFraction()); }
    [[nodiscard]] QString pressure() const { return L10n::tr(rawValue(sample.pressure)); }
    [[nodiscard]] qint64 active() const { return sample.active; }
    [[nodiscard]] qint64 wired() const { return sample.wired; }
    [[nodiscard]] qint64 compressed() const { return sample.compressed; }

    [[nodiscard]] bool hasDisk() const { return hardware.diskTotal > 0; }
    [[nodiscard]] double diskFraction() const
    {
        return hasDisk() ? double(diskUsed()) / double(hardware.diskTotal) : 0;
    }
    [[nodiscard]] QString diskPercent() const { return percent(diskFraction()); }
    [[nodiscard]] QString diskUse() const;

    [[nodiscard]] bool hasBattery() const { return battery.has_value(); }
    [[nodiscard]] bool isCharging() const { return cell().charging; }
    [[nodiscard]] QString charge() const { return QString::number(cell().charge) + u'%'; }
    [[nodiscard]] QString powerSource() const { return L10n::tr(cell().pluggedIn ? "Corriente" : "Batería"); }
    [[nodiscard]] QString capacity() const;
    [[nodiscard]] QString cycles() const { return QString::number(cell().cycles); }
    [[nodiscard]] QString draw() const;

private:
    [[nodiscard]] static QString percent(double fraction);
    [[nodiscard]] qint64 diskUsed() const { return hardware.diskTotal - hardware.diskFree; }
    [[nodiscard]] BatteryInfo cell() const { return battery.value_or(BatteryInfo()); }
};
