#include "ZorvikCore/Monitoring/StorageBreakdown.h"

#include "ZorvikCore/Applications/AppScanner.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikPlatform/Places.h"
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

StorageBreakdown StorageBreakdown::unsplit(qint64 total, qint64 free)
{
    const StorageBreakdown all = make(total, free, 0, 0);
    return {.free = all.free, .undivided = all.system};
}

std::optional<StorageBreakdown> StorageBreakdown::read()
{
    const auto result = Command::run("/usr/sbin/diskutil", {"info", "-plist", "/System/Volumes/Data"}, 15s);
    return result ? read(result->output.toUtf8(), Places::userHome()) : std::nullopt;
}

std::optional<StorageBreakdown> StorageBreakdown::read(const QByteArray &answer, const Path &home)
{
    const auto volume = PropertyList::parse(answer);
    if (!volume)
        return std::nullopt;
    const auto total = PropertyList::as<qint64>(volume->value("TotalSize"));
    const auto free = PropertyList::as<qint64>(volume->value("APFSContainerFree"));
    const QVariant inUse = volume->value("CapacityInUse");
    auto data = PropertyList::as<qint64>(inUse);
    if (!total || !free || (inUse.isValid() && !data))
        return std::nullopt;

    // What is mounted inside these folders lies on another disk.
    const Walker::Options onThisDisk{.staysOnVolume = true};
    const Path homeFolder = resolved(home);
    qint64 apps = 0;
    qint64 appsOutsideHome = 0;
    for (const Path &folder : AppScanner(homeFolder).applicationFolders()) {
        const qint64 size = FileSizer::size(folder, onThisDisk);
        apps += size;
        appsOutsideHome += isInside(resolved(folder), homeFolder) ? 0 : size;
    }
    if (!inUse.isValid()) {
        // Then the users' share is what their home holds, with the applications kept outside it.
        const auto homeSize = FileSizer::wholeSize(homeFolder, onThisDisk);
        if (!homeSize)
            return unsplit(*total, *free);
        data = *homeSize + appsOutsideHome;
    }
    return make(*total, *free, *data, apps);
}
