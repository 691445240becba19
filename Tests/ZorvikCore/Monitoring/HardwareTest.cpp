#include "Support/Testing.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Monitoring/BatteryInfo.h"
#include "ZorvikCore/Monitoring/HardwareInfo.h"
#include "ZorvikCore/Monitoring/StorageBreakdown.h"
#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Linux/Tools/DiskUtility.h"
#include "ZorvikPlatform/Linux/Tools/SystemProfiler.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/PropertyList.h"

#include <QDBusConnection>
#include <QProcess>

namespace {

/// One file for each "name=value".
void device(const Path &folder, const QByteArray &attributes)
{
    for (const QByteArray &attribute : attributes.split(' ')) {
        const QByteArrayList sides = attribute.split('=');
        Home::write("sys/class" / folder / sides[0].data(), sides[1] + '\n');
    }
}

std::optional<BatteryInfo> battery()
{
    return BatteryInfo::read(Home::path());
}

BatteryHealth health()
{
    const ToolCall call{.arguments = {"SPPowerDataType", "-json"}};
    return BatteryHealth::parse(Tools::systemProfiler(call, Home::path())->output);
}

/// The disk service, with one disk of each kind.
constexpr auto diskService = R"(
import dbus, dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib
BASE = "/org/freedesktop/UDisks2"
DRIVES = {"sda2": ("Drive.Ata", {"SmartUpdated": 1, "SmartFailing": False}),
          "sdb1": ("Drive.Ata", {"SmartUpdated": 0, "SmartFailing": False}),
          "nvme0n1p2": ("NVMe.Controller", {"SmartUpdated": 1, "SmartCriticalWarning": ["degraded"]})}
class Disks(dbus.service.FallbackObject):
    @dbus.service.method("org.freedesktop.DBus.Properties", "s", "a{sv}", path_keyword="path")
    def GetAll(self, interface, path):
        kind, name = path.split("/")[-2:]
        if kind == "block_devices":
            return {"Drive": dbus.ObjectPath(f"{BASE}/drives/{name}")}
        return dict([DRIVES[name]])[interface.removeprefix("org.freedesktop.UDisks2.")]
name = dbus.service.BusName("org.freedesktop.UDisks2", dbus.SystemBus(mainloop=DBusGMainLoop()))
Disks(name.get_bus(), BASE)
print(flush=True)
GLib.MainLoop().run()
)";

} // namespace

TEST(BatteryInfo, KnowsTheDrawOnlyWhileTheBatterySuppliesIt)
{
    device("power_supply/AC", "type=Mains online=0");
    device("power_supply/hid-mouse", "type=Battery scope=Device capacity=5 status=Discharging");
    EXPECT_FALSE(battery());

    device("power_supply/BAT0", "type=Battery present=1 capacity=64 status=Discharging power_now=12345000");
    EXPECT_THAT(battery(), Optional(FieldsAre(64, 0, 1000, false, false, Optional(DoubleEq(12.345)))));

    for (const char *implausible : {"power_now=0", "power_now=500000000"}) {
        device("power_supply/BAT0", implausible);
        EXPECT_FALSE(battery()->watts);
    }

    device("power_supply/AC", "online=1");
    device("power_supply/BAT0", "status=Charging power_now=45000000 cycle_count=212");
    EXPECT_THAT(battery(), Optional(FieldsAre(64, 212, 1000, true, true, std::nullopt)));

    // A weak adapter supplies an unknown share.
    device("power_supply/BAT0", "status=Discharging");
    EXPECT_THAT(battery(), Optional(FieldsAre(64, 212, 1000, true, false, std::nullopt)));
}

TEST(BatteryInfo, TwoBatteriesCountAsOne)
{
    device("power_supply/BAT0", "type=Battery status=Unknown capacity=100 charge_now=1000 charge_full=1000");
    EXPECT_THAT(health(), FieldsAre(std::nullopt, std::nullopt));

    device("power_supply/BAT0", "charge_full_design=1000 health=Good");
    device("power_supply/BAT1",
           "type=Battery status=Discharging capacity=20 charge_now=600 charge_full=3000 "
           "charge_full_design=4000 current_now=-500000 voltage_now=12000000");
    EXPECT_THAT(battery(), Optional(FieldsAre(40, 0, 1000, false, false, Optional(DoubleEq(6)))));
    EXPECT_THAT(health(), FieldsAre(80, "Good"));
}

TEST(BatteryHealth, TakesTheFirstEntryThatHasAnyAndOnlyText)
{
    const auto capacity = [](const QByteArray &value) {
        return BatteryHealth::parse(R"({"SPPowerDataType": [{}, {"sppower_battery_health_info":
                                        {"sppower_battery_health_maximum_capacity": )"
                                    + value + "}}]}")
            .maximumCapacity;
    };
    EXPECT_EQ(capacity(R"("87 %")"), 87);
    EXPECT_FALSE(capacity(R"("")"));
    EXPECT_FALSE(capacity("87"));
    EXPECT_FALSE(capacity("not JSON"));
}

TEST(ThermalState, IsTheHottestZoneAgainstItsTripPoints)
{
    device("thermal/thermal_zone0", "temp=99000 trip_point_0_type=critical trip_point_0_temp=-274000");
    EXPECT_FALSE(Host::thermalState(Home::path()));

    device("thermal/thermal_zone1",
           "trip_point_0_type=active trip_point_0_temp=40000 trip_point_1_type=passive "
           "trip_point_1_temp=85000 trip_point_2_type=critical trip_point_2_temp=105000");
    using enum Host::ThermalState;
    for (const auto [degrees, state] : {std::pair(74, Nominal), {75, Fair}, {85, Serious}, {105, Critical}}) {
        device("thermal/thermal_zone1", "temp=" + QByteArray::number(degrees * 1000));
        EXPECT_EQ(Host::thermalState(Home::path()), state) << degrees;
    }
}

TEST(HardwareInfo, GivesTheDisksOwnVerdictOrNone)
{
    const QByteArray address = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    QProcess bus;
    QProcess service;
    bus.start("dbus-daemon", {"--session", "--print-address", "--address", address});
    ASSERT_TRUE(bus.waitForReadyRead());
    service.start("/usr/bin/python3", {"-c", diskService});
    ASSERT_TRUE(service.waitForReadyRead());

    const auto statusOn = [](const QByteArray &source) {
        Home::write("proc/self/mountinfo",
                    "1 0 8:1 / /boot rw - ext4 /dev/sdz1 rw\n2 0 8:2 / / rw - ext4 " + source + " rw\n");
        return HardwareInfo::parseDiskStatus(Tools::diskutil({.arguments = {"info", "/"}}, Home::path())->output);
    };
    Home::folder("sys/class/block/dm-1/slaves/dm-0");
    Home::folder("sys/class/block/dm-0/slaves/sda2");
    EXPECT_EQ(statusOn("/dev/dm-1"), "Verified");
    EXPECT_EQ(statusOn("/dev/nvme0n1p2"), "Failing");
    EXPECT_FALSE(statusOn("/dev/sdb1"));
    EXPECT_FALSE(statusOn("server:/a\\040root"));

    for (QProcess *process : {&service, &bus}) {
        process->kill();
        process->waitForFinished();
    }
    // Qt learns on a thread of its own that the bus has gone, and a call that it takes meanwhile may never return.
    ASSERT_TRUE(eventually([] { return !QDBusConnection::systemBus().isConnected(); }));
    EXPECT_FALSE(statusOn("/dev/dm-1"));
}

TEST(StorageBreakdown, AddsUpWhateverTheReadings)
{
    EXPECT_THAT(StorageBreakdown::make(1000, 400, 500, 100), FieldsAre(100, 100, 400, 400));
    EXPECT_THAT(StorageBreakdown::make(1000, 400, 700, 100), FieldsAre(0, 100, 500, 400));
    EXPECT_THAT(StorageBreakdown::make(1000, 400, 300, 500), FieldsAre(300, 300, 0, 400));
    EXPECT_THAT(StorageBreakdown::make(1000, 400, -5, 10), FieldsAre(600, 0, 0, 400));
    EXPECT_THAT(StorageBreakdown::make(100, 150, 50, 10), FieldsAre(0, 0, 0, 100));
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    EXPECT_THAT(StorageBreakdown::make(most, -most, 5, 9), FieldsAre(most - 5, 5, 0, 0));
    EXPECT_THAT(StorageBreakdown::make(-most, 1, most, 9), FieldsAre(0, 0, 0, 0));
}

TEST(StorageBreakdown, GivesNothingUnlessTheDiskUtilityGivesAllThreeSizes)
{
    Home::file("Applications/Editor.app/Contents/MacOS/Editor", 2);
    const Path applications = Home::path("Applications");
    const QVariantMap sizes{{"TotalSize", 1'000'000}, {"APFSContainerFree", 400'000}, {"CapacityInUse", 500'000}};
    const auto read = [&](const QVariantMap &report) {
        return StorageBreakdown::read(PropertyList::toXml(report), applications);
    };
    constexpr qint64 block = Home::block;

    EXPECT_THAT(read(sizes), Optional(FieldsAre(100'000, 2 * block, 500'000 - 2 * block, 400'000)));
    for (const QString &key : sizes.keys()) {
        QVariantMap without = sizes;
        without.remove(key);
        QVariantMap asText = sizes;
        asText.insert(key, sizes.value(key).toString());
        EXPECT_FALSE(read(without)) << key.toStdString();
        EXPECT_FALSE(read(asText)) << key.toStdString();
    }
    const QByteArray list = "<plist><array><integer>1</integer></array></plist>";
    for (const QByteArray &report : {QByteArray(), QByteArray("TotalSize 1000000"), list})
        EXPECT_FALSE(StorageBreakdown::read(report, applications)) << report.constData();

    Home::lock("Applications");
    EXPECT_THAT(read(sizes), Optional(FieldsAre(100'000, 0, 500'000, 400'000)));
}

TEST(DiskUtility, AnswersForTheDataVolumeWithWhatAMacWouldKeepThere)
{
    Home::file("Documents/letter", 3);
    Home::file("Private/diary", 5);
    Home::lock("Private");
    // Outside the home, which then holds the letter alone.
    const Path root = Places::temporaryFolder() / "root";
    const QByteArray home = QByteArray(resolved(Home::path()).c_str()).replace(" ", "\\040");
    const QByteArray system = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    const struct {
        QByteArray mounts;
        bool isOwn;
    } cases[] = {
        {system, false},
        {system + "2 1 8:2 / " + home + " rw - ext4 /dev/sda2 rw\n", true},
        {system + "2 1 8:2 / " + QByteArray(resolved(Home::path()).parent_path().c_str()) + " rw - xfs /dev/sdb rw\n",
         true},
        // Another view of the system's own file system, as a bind mount or a subvolume is.
        {system + "2 1 8:1 /home " + home + " rw - btrfs /dev/sda1 rw\n", false},
        {system + "2 1 8:2 / " + home + " rw - ext4 /dev/sda2 rw\n3 2 8:1 /a " + home + " rw - ext4 /dev/sda1 rw\n",
         false},
        {"", false},
    };
    const FolderSize sizer = [](const Path &folder) { return FileSizer::size(folder, {.staysOnVolume = true}); };
    const qint64 applications = sizer("/Applications");
    const Host::Capacity disk = Host::capacity("/").value();
    // What other programs write meanwhile.
    const double slack = double(disk.total) / 100;
    const auto sizesWith = [&](const QByteArray &mounts, FolderSize folderSize) {
        Home::write(root / "proc/self/mountinfo", mounts);
        const ToolCall call{.arguments = {"info", "-plist", "/System/Volumes/Data"}, .folderSize = folderSize};
        const ToolResult result = Tools::diskutil(call, root).value();
        return std::pair(PropertyList::parse(result.output).value_or(QVariantMap()), result.status);
    };
    for (const auto &[mounts, isOwn] : cases) {
        const QVariantMap sizes = sizesWith(mounts, sizer).first;
        const auto size = [&](const char *key) { return sizes.value(key).toLongLong(); };
        // Here the home's own file system is the system's, mounted once more.
        const qint64 times = isOwn ? 2 : 1;
        EXPECT_EQ(size("TotalSize"), times * disk.total) << mounts.constData();
        EXPECT_NEAR(double(size("APFSContainerFree")), double(times * disk.free), slack) << mounts.constData();
        if (isOwn)
            EXPECT_NEAR(double(size("CapacityInUse")), double(disk.total - disk.free), slack) << mounts.constData();
        else
            EXPECT_EQ(size("CapacityInUse"), 3 * Home::block + applications) << mounts.constData();
    }
    EXPECT_THAT(sizesWith(system, nullptr), Pair(IsEmpty(), 1));
}
