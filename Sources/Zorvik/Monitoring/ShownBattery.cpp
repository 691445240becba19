#include "Zorvik/Monitoring/ShownBattery.h"

#include "Zorvik/Monitoring/Figures.h"
#include "ZorvikCore/Text/L10n.h"

QString ShownBattery::capacity() const
{
    return health.maximumCapacity ? QString::number(*health.maximumCapacity) + " %" : QString("—");
}

bool ShownBattery::isWorn() const
{
    return health.maximumCapacity && *health.maximumCapacity < 80;
}

QString ShownBattery::note() const
{
    if (!health.maximumCapacity)
        return L10n::tr("Sin datos");
    return L10n::tr(isWorn() ? "La batería está desgastada. Conviene revisarla." : "Tu batería está en buen estado.");
}

QString ShownBattery::charge() const
{
    return QString::number(info.charge) + " %";
}

QString ShownBattery::state() const
{
    if (info.charging)
        return L10n::tr("Cargando");
    return L10n::tr(info.pluggedIn ? "Enchufada" : "Usando batería");
}

QString ShownBattery::cycles() const
{
    return L10n::tr("%@ de %@", QString::number(info.cycles), QString::number(info.designCycles));
}

QString ShownBattery::draw() const
{
    return info.watts.transform(Figures::watts).value_or(QString());
}
