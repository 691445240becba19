#include "ZorvikCore/Monitoring/HardwareInfo.h"

#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Places.h"

HardwareInfo HardwareInfo::read()
{
    const Host::Capacity disk = Host::capacity(Places::userHome()).value_or(Host::Capacity());
    return {
        .chip = Host::processorName(),
        .cores = Host::processorCount(),
        .system = Host::systemVersion(),
        .uptime = Host::uptime(),
        .diskTotal = disk.total,
        .diskFree = disk.free,
        .diskStatus = parseDiskStatus(Command::output("/usr/sbin/diskutil", {"info", "/"})),
    };
}

std::optional<QString> HardwareInfo::parseDiskStatus(const QString &report)
{
    for (const QStringView line : report.tokenize(u'\n')) {
        if (line.contains(u"SMART Status"))
            return trimmedSpaces(line.split(u':', Qt::SkipEmptyParts).last());
    }
    return std::nullopt;
}
