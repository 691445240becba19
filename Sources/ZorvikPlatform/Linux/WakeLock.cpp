#include "ZorvikPlatform/WakeLock.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>

std::optional<WakeLock> WakeLock::take(const QString &reason)
{
    constexpr int patience = 5000;
    auto call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                               "org.freedesktop.login1.Manager", "Inhibit");
    call << QString("idle") << QString("Zorvik") << reason << QString("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = QDBusConnection::systemBus().call(call, QDBus::Block, patience);

    // A program that inherited the descriptor would keep the machine awake after Zorvik has let go.
    Descriptor inhibitor(reply.isValid() ? fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1);
    return inhibitor ? std::optional(WakeLock(std::move(inhibitor))) : std::nullopt;
}

WakeLock::WakeLock(Descriptor inhibitor)
    : m_inhibitor(std::move(inhibitor))
{
}
