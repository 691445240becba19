#include "ZorvikPlatform/Linux/Tools/DiskUtility.h"

#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Linux/KernelFiles.h"
#include "ZorvikPlatform/Linux/MountTable.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/PropertyList.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {

/// The kernel's name for the partition below "/", through any layers of encryption or logical volumes.
std::string startupDevice(const Path &root)
{
    const std::vector<MountTable::Mount> mounts = MountTable::read(root);
    const MountTable::Mount *system = MountTable::holding(mounts, "/");
    Path device = system ? resolved(system->source.toStdString()).filename() : Path();
    for (;;) {
        const std::vector<Path> below = KernelFiles::entries(root / "sys/class/block" / device / "slaves");
        if (below.empty())
            return device;
        device = below.front().filename();
    }
}

/// Empty when the disk service, the object or its interface is not there.
QVariantMap diskProperties(const QString &object, const QString &interface)
{
    constexpr int patienceInMilliseconds = 3000;
    auto question =
        QDBusMessage::createMethodCall("org.freedesktop.UDisks2", object, "org.freedesktop.DBus.Properties", "GetAll");
    question << "org.freedesktop.UDisks2." + interface;
    return QDBusReply<QVariantMap>(QDBusConnection::systemBus().call(question, QDBus::Block, patienceInMilliseconds));
}

std::optional<bool> isFailing(const std::string &device)
{
    // Any other name is no disk's, and would not be a valid object path.
    if (device.empty() || !std::ranges::all_of(device, [](uchar byte) { return std::isalnum(byte); }))
        return std::nullopt;
    const QString block = "/org/freedesktop/UDisks2/block_devices/" + QString::fromStdString(device);
    const QString drive = diskProperties(block, "Block").value("Drive").value<QDBusObjectPath>().path();
    if (drive.isEmpty())
        return std::nullopt;

    for (const char *interface : {"Drive.Ata", "NVMe.Controller"}) {
        const QVariantMap smart = diskProperties(drive, interface);
        if (smart.value("SmartUpdated").toULongLong() > 0)
            return smart.value("SmartFailing").toBool()
                || !smart.value("SmartCriticalWarning").toStringList().isEmpty();
    }
    return std::nullopt;
}

ToolResult startupDisk(const Path &root)
{
    QByteArray report = "   Mount Point:               /\n";
    if (const auto failing = isFailing(startupDevice(root)))
        report += "   SMART Status:              " + QByteArray(*failing ? "Failing" : "Verified") + '\n';
    return {.output = report};
}

/// Whether the home lies on another file system than the system: only then is all that is used there the users'.
bool isVolumeOfItsOwn(const Path &home, const Path &root)
{
    const std::vector<MountTable::Mount> mounts = MountTable::read(root);
    const MountTable::Mount *system = MountTable::holding(mounts, "/");
    const MountTable::Mount *users = MountTable::holding(mounts, resolved(home));
    return system && users && users->fileSystem != system->fileSystem;
}

/// The container is the file system that holds the home. What its data volume uses is said only where that is a
/// reading of its own; elsewhere it would be the system's share too.
ToolResult dataVolume(const Path &root)
{
    const Path home = Places::userHome();
    const auto volume = Host::capacity(home);
    if (!volume)
        return {.status = 1};
    QVariantMap sizes{{"TotalSize", volume->total}, {"APFSContainerFree", volume->free}};
    if (isVolumeOfItsOwn(home, root))
        sizes.insert("CapacityInUse", volume->total - volume->free);
    return {.output = PropertyList::toXml(sizes)};
}

} // namespace

std::optional<ToolResult> Tools::diskutil(const ToolCall &call, const Path &root)
{
    if (call.arguments == std::vector<std::string>{"info", "/"})
        return startupDisk(root);
    if (call.arguments == std::vector<std::string>{"info", "-plist", "/System/Volumes/Data"})
        return dataVolume(root);
    return ToolResult{.status = 1};
}
