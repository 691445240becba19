#include "ZorvikPlatform/Notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

bool Notifications::post(const QString &title, const QString &body)
{
    constexpr uint replacesNothing = 0;
    constexpr int usualDuration = -1;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    notify << QCoreApplication::applicationName() << replacesNothing << QString("dialog-warning") << title
           << body.toHtmlEscaped() << QStringList() << QVariantMap() << usualDuration;
    return QDBusConnection::sessionBus().call(notify, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage;
}
