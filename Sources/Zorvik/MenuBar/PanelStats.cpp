#include "Zorvik/MenuBar/PanelStats.h"

#include "ZorvikCore/Text/Format.h"

QString PanelStats::cpuShares() const
{
    return "Sistema " + percent(sample.cpuSystem) + " · Apps " + percent(sample.cpuUser) + " · Libre "
        + percent(std::max(1 - sample.cpu, 0.0));
}

QString PanelStats::overallNote() const
{
    return L10n::tr("Global: promedio de procesador (%lld%%) y memoria (%lld%%).", qint64(sample.cpu * 100),
                    qint64(memoryFraction() * 100));
}

QString PanelStats::diskUse() const
{
    return Format::fileSize(diskUsed()) + " de " + Format::fileSize(hardware.diskTotal);
}

QString PanelStats::capacity() const
{
    return health.maximumCapacity ? QString::number(*health.maximumCapacity) + u'%' : QString("—");
}

QString PanelStats::draw() const
{
    const std::optional<double> watts = cell().watts;
    return watts ? Format::decimal(*watts, 1) + " W" : QString();
}

QString PanelStats::percent(double fraction)
{
    return Format::decimal(fraction * 100, 1) + u'%';
}
