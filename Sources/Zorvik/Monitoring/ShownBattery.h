#pragma once

#include "ZorvikCore/Monitoring/BatteryInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the battery card says.
struct ShownBattery {
    Q_GADGET
    QML_VALUE_TYPE(shownBattery)
    Q_PROPERTY(QString capacity READ capacity)
    Q_PROPERTY(bool isWorn READ isWorn)
    Q_PROPERTY(QString note READ note)
    Q_PROPERTY(QString charge READ charge)
    Q_PROPERTY(QString state READ state)
    Q_PROPERTY(QString cycles READ cycles)
    /// Empty when it is not known.
    Q_PROPERTY(QString draw READ draw)

public:
    BatteryInfo info;
    BatteryHealth health;

    [[nodiscard]] QString capacity() const;
    [[nodiscard]] bool isWorn() const;
    [[nodiscard]] QString note() const;
    [[nodiscard]] QString charge() const;
    [[nodiscard]] QString state() const;
    [[nodiscard]] QString cycles() const;
    [[nodiscard]] QString draw() const;
};
