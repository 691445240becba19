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

/// A Mac's container holds both the system's volume and the data volume: here the file system of "/", and the home's
/// where it has one of its own. The data volume would hold all that is used there, or else what the home and the
/// applications take on "/".
ToolResult dataVolume(const ToolCall &call, const Path &root)
{
    const Path home = resolved(Places::userHome());
    const bool isApart = MountTable::isApartFromSystem(MountTable::read(root), home);
    const auto system = Host::capacity("/");
    const auto users = isApart ? Host::capacity(home) : std::nullopt;
    if (!system || (isApart && !users) || (!isApart && !call.folderSize))
        return {.status = 1};

    const qint64 inUse = users ? users->total - users->free : call.folderSize(home) + call.folderSize("/Applications");
    return {.output = PropertyList::toXml({
                {"TotalSize", system->total + (users ? users->total : 0)},
                {"APFSContainerFree", system->free + (users ? users->free : 0)},
                {"CapacityInUse", inUse},
            })};
}

} // namespace

std::optional<ToolResult> Tools::diskutil(const ToolCall &call, const Path &root)
{
    if (call.arguments == std::vector<std::string>{"info", "/"})
        return startupDisk(root);
    if (call.arguments == std::vector<std::string>{"info", "-plist", "/System/Volumes/Data"})
        return dataVolume(call, root);
    return ToolResult{.status = 1};
}
