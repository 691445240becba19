#include "ZorvikPlatform/UserInput.h"

#include "ZorvikPlatform/Linux/WindowSystem.h"

#include <QDBusConnection>
#include <QDBusReply>

namespace {

std::optional<std::chrono::milliseconds> askIdleMonitor()
{
    constexpr int patience = 2000;
    const QString service = "org.gnome.Mutter.IdleMonitor";
    auto call = QDBusMessage::createMethodCall(service, "/org/gnome/Mutter/IdleMonitor/Core", service, "GetIdletime");
    call.setAutoStartService(false);
    const QDBusReply<quint64> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, patience);
    return reply.isValid() ? std::optional(std::chrono::milliseconds(reply.value())) : std::nullopt;
}

} // namespace

std::optional<std::chrono::milliseconds> UserInput::idleTime()
{
    // Under Wayland the X server sees only what is typed into its own programs, and would take a busy user for idle.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return askIdleMonitor();
    return WindowSystem().idleTime().or_else(askIdleMonitor);
}
