#include "Support/SessionServices.h"

#include "Support/Testing.h"

namespace {

// An inhibitor lasts as long as its descriptor is open, and so does a lock on a file.
constexpr auto script = R"(
import dbus.mainloop.glib, dbus.service, fcntl, sys
from gi.repository import GLib

class Services(dbus.service.FallbackObject):
    @dbus.service.method("org.freedesktop.login1.Manager", "ssss", "h")
    def Inhibit(self, what, who, why, mode):
        with open("inhibitor", "w") as file:
            fcntl.flock(file, fcntl.LOCK_SH)
            file.write(f"{what}|{who}|{why}|{mode}")
            return dbus.types.UnixFd(file)

    @dbus.service.method("org.gnome.Mutter.IdleMonitor", "", "t")
    def GetIdletime(self):
        return int(sys.argv[1])

bus = dbus.SessionBus(mainloop=dbus.mainloop.glib.DBusGMainLoop())
names = [dbus.service.BusName(name, bus) for name in ("org.freedesktop.login1", "org.gnome.Mutter.IdleMonitor")]
services = Services(bus, "/org")
print("ready", flush=True)
GLib.MainLoop().run()
)";

} // namespace

SessionServices::SessionServices()
{
    m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    EXPECT_TRUE(m_bus.waitForReadyRead());
    const QByteArray address = m_bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);

    m_services.start("/usr/bin/python3", {"-c", script, QString::number(idleTime.count())});
    EXPECT_TRUE(m_services.waitForReadyRead()) << m_services.readAllStandardError().toStdString();
}

SessionServices::~SessionServices()
{
    for (QProcess *process : {&m_services, &m_bus}) {
        process->terminate();
        process->waitForFinished();
    }
}

QByteArray SessionServices::inhibitor()
{
    return Home::shell("flock --nonblock inhibitor true || cat inhibitor");
}
