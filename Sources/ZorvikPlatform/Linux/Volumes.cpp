#include "ZorvikPlatform/Volumes.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"
#include "ZorvikPlatform/Places.h"

#include <QByteArrayList>
#include <QSet>

namespace {

/// The mount table writes a space, a tab, a line feed and a backslash in octal.
Path unescaped(QByteArray field)
{
    return field.replace("\\040", " ")
        .replace("\\011", "\t")
        .replace("\\012", "\n")
        .replace("\\134", "\\")
        .toStdString();
}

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
    for (const QByteArray &line : KernelFiles::text(root / "proc/self/mountinfo").value_or("").split('\n')) {
        const QByteArrayList fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (separator < 5 || !fields.value(separator + 2).startsWith("/dev/"))
            continue;
        const QByteArray &deviceNumber = fields[2];
        const Path mountPoint = unescaped(fields[4]);

        // A machine can start from a stick or a card, which is then its own disk wherever else it is mounted.
        const bool isOwn = mountPoint == home || isInside(home, mountPoint) || mountPoint.native().starts_with("/boot");
        const bool isMedia = isInside(mountPoint, "/media") || isInside(mountPoint, "/run/media");
        if (!isOwn && !seen.contains(deviceNumber) && (isMedia || isPluggable(root, deviceNumber)))
            mountPoints.push_back(mountPoint);
        seen.insert(deviceNumber);
    }
    return mountPoints;
}
