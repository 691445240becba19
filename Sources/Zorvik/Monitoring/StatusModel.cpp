#include "Zorvik/Monitoring/StatusModel.h"

#include "ZorvikCore/Tasks/Background.h"

StatusModel::StatusModel(QObject *parent)
    : QObject(parent)
{
    readHardware();
}

QString StatusModel::temperature() const
{
    static constexpr L10n::Key labels[] = {"Normal"_key, "Algo caliente"_key, "Muy caliente"_key, "Muy caliente"_key};
    return L10n::tr(m_thermalState ? labels[std::to_underlying(*m_thermalState)] : "Sin datos"_key);
}

QCoro::Task<> StatusModel::readHardware()
{
    m_hardware = co_await background(this, HardwareInfo::read);
    Q_EMIT changed();
    m_health = co_await background(this, BatteryHealth::read);
    Q_EMIT changed();
}

QCoro::Task<> StatusModel::readSensors()
{
    std::tie(m_battery, m_thermalState) =
        co_await background(this, [] { return std::pair(BatteryInfo::read(), Host::thermalState()); });
    m_hasReadSensors = true;
    Q_EMIT changed();
}
