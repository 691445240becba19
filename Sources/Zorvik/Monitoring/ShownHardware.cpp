#include "Zorvik/Monitoring/ShownHardware.h"

#include "Zorvik/Monitoring/Figures.h"
#include "ZorvikCore/Text/L10n.h"

double ShownHardware::diskFraction() const
{
    return double(diskTotal - diskFree) / double(std::max(diskTotal, 1LL));
}

QString ShownHardware::diskPercent() const
{
    return Figures::percent(diskFraction());
}

QString ShownHardware::diskHealth() const
{
    if (!diskStatus)
        return L10n::tr("Sin datos");
    return *diskStatus == u"Verified" ? L10n::tr("Correcta") : *diskStatus;
}

QString ShownHardware::footer() const
{
    const qint64 hours = std::chrono::duration_cast<std::chrono::hours>(uptime).count();
    return L10n::tr("%@ · Encendida hace %lld días y %lld horas", system, hours / 24, hours % 24);
}
