#include "ZorvikCore/Monitoring/StorageBreakdown.h"

#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikPlatform/PropertyList.h"

using namespace std::chrono_literals;

StorageBreakdown StorageBreakdown::make(qint64 total, qint64 free, qint64 data, qint64 apps)
{
    // Each part is clamped before any difference is taken, so that none can overflow.
    total = std::max(total, 0LL);
    free = std::clamp(free, 0LL, total);
    const qint64 used = total - free;
    data = std::clamp(data, 0LL, used);
    apps = std::clamp(apps, 0LL, data);
    return {.system = used - data, .apps = apps, .user = data - apps, .free = free};
}

std::optional<StorageBreakdown> StorageBreakdown::read()
{
    const auto result = Command::run("/usr/sbin/diskutil", {"info", "-plist", "/System/Volumes/Data"}, 15s);
    return result ? read(result->output.toUtf8(), "/Applications") : std::nullopt;
}

std::optional<StorageBreakdown> StorageBreakdown::read(const QByteArray &report, const Path &applications)
{
    const auto volume = PropertyList::parse(report);
    if (!volume)
        return std::nullopt;
    const auto total = PropertyList::as<qint64>(volume->value("TotalSize"));
    const auto free = PropertyList::as<qint64>(volume->value("APFSContainerFree"));
    const auto data = PropertyList::as<qint64>(volume->value("CapacityInUse"));
    if (!total || !free || !data)
        return std::nullopt;
    return make(*total, *free, *data, FileSizer::size(applications));
}
