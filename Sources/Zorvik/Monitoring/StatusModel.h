#pragma once

#include "Zorvik/Monitoring/LoadModel.h"
#include "Zorvik/Monitoring/ShownBattery.h"
#include "Zorvik/Monitoring/ShownHardware.h"

/// The state of the status screen, read afresh each time it is shown. The sensors have a loop of their own, so that
/// slow firmware does not hold up the load figures.
class StatusModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadModel *load MEMBER load CONSTANT)
    Q_PROPERTY(Loop *sensors MEMBER sensors CONSTANT)
    Q_PROPERTY(bool hasHardware READ hasHardware NOTIFY changed)
    Q_PROPERTY(ShownHardware hardware READ hardware NOTIFY changed)
    Q_PROPERTY(bool hasReadSensors MEMBER m_hasReadSensors NOTIFY changed)
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY changed)
    Q_PROPERTY(ShownBattery battery READ battery NOTIFY changed)
    Q_PROPERTY(QString temperature READ temperature NOTIFY changed)

public:
    explicit StatusModel(QObject *parent = nullptr);

    [[nodiscard]] bool hasHardware() const { return m_hardware.has_value(); }
    [[nodiscard]] ShownHardware hardware() const { return {m_hardware.value_or(HardwareInfo())}; }
    [[nodiscard]] bool hasBattery() const { return m_battery.has_value(); }
    [[nodiscard]] ShownBattery battery() const { return {m_battery.value_or(BatteryInfo()), m_health}; }
    [[nodiscard]] QString temperature() const;

    LoadModel *const load = new LoadModel(this);
    Loop *const sensors = new Loop(LoadModel::tick, [this](std::stop_token) { return readSensors(); }, this);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> readHardware();
    QCoro::Task<> readSensors();

    std::optional<HardwareInfo> m_hardware;
    BatteryHealth m_health;
    bool m_hasReadSensors = false;
    std::optional<BatteryInfo> m_battery;
    std::optional<Host::ThermalState> m_thermalState;
};
