#include "ZorvikPlatform/Volumes.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"
#include "ZorvikPlatform/Linux/MountTable.h"
#include "ZorvikPlatform/Places.h"

#include <QSet>

namespace {

bool isPluggable(const Path &root, const QByteArray &deviceNumber)
{
    const Path device = resolved(root / "sys/dev/block" / deviceNumber.toStdString());
    const Path disk = KernelFiles::text(device / "partition") ? device.parent_path() : device;
    return disk.native().contains("/usb") || KernelFiles::text(disk / "removable") == "1"
        || KernelFiles::text(disk / "device/type") == "SD";
}

} // namespace

std::vector<Path> Volumes::external(const Path &root)
{
    const Path home = resolved(Places::userHome());
    std::vector<Path> mountPoints;
    QSet<QByteArray> seen;
    for (const MountTable::Mount &mount : MountTable::read(root)) {
        if (!mount.source.startsWith("/dev/"))
            continue;
        const Path &mountPoint = mount.point;

        // A machine can start from a stick or a card, which is then its own disk wherever else it is mounted.
        const bool isOwn = mountPoint == home || isInside(home, mountPoint) || mountPoint.native().starts_with("/boot");
        const bool isMedia = isInside(mountPoint, "/media") || isInside(mountPoint, "/run/media");
        if (!isOwn && !seen.contains(mount.fileSystem) && (isMedia || isPluggable(root, mount.fileSystem)))
            mountPoints.push_back(mountPoint);
        seen.insert(mount.fileSystem);
    }
    return mountPoints;
}
