#pragma once

#include "ZorvikCore/Monitoring/HardwareInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A HardwareInfo as views see it.
struct ShownHardware : HardwareInfo {
    Q_GADGET
    QML_VALUE_TYPE(shownHardware)
    Q_PROPERTY(QString chip MEMBER chip)
    Q_PROPERTY(qint64 cores MEMBER cores)
    Q_PROPERTY(qint64 diskTotal MEMBER diskTotal)
    Q_PROPERTY(qint64 diskFree MEMBER diskFree)
    Q_PROPERTY(double diskFraction READ diskFraction)
    Q_PROPERTY(QString diskPercent READ diskPercent)
    Q_PROPERTY(QString diskHealth READ diskHealth)
    Q_PROPERTY(QString footer READ footer)

public:
    [[nodiscard]] double diskFraction() const;
    [[nodiscard]] QString diskPercent() const;
    [[nodiscard]] QString diskHealth() const;

    /// The system's version, and how long it has been running.
    [[nodiscard]] QString footer() const;
};
