#include "ZorvikPlatform/Desktop.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/DesktopFiles.h"
#include "ZorvikPlatform/Linux/Launcher.h"
#include "ZorvikPlatform/Places.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStandardPaths>

namespace Desktop {
namespace {

QByteArray uriOf(const Path &path)
{
    return "file://" + QByteArray::fromStdString(path.native()).toPercentEncoding("/");
}

bool launch(const QByteArray &uri)
{
    const DesktopFiles *const files = DesktopFiles::system();
    return files && files->open(uri);
}

bool askFileManager(const QString &method, const QByteArray &uri)
{
    constexpr int patience = 10'000;
    const QString service = "org.freedesktop.FileManager1";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, method);
    call << QStringList{QString::fromLatin1(uri)} << QString();
    return QDBusConnection::sessionBus().call(call, QDBus::Block, patience).type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool openUrl(const QUrl &url)
{
    return launch(url.toEncoded());
}

bool openFolder(const Path &folder)
{
    return FileSystem::isFolder(folder) && launch(uriOf(folder));
}

bool openTrash()
{
    // Only under this address does a file manager offer to put things back.
    return askFileManager("ShowFolders", "trash:///") || openFolder(Places().folder(Place::Trash));
}

bool openSettings(SettingsPage page)
{
    struct Panel {
        const char *gnome;
        const char *plasma;
    };
    static constexpr Panel panels[] = {
        {"privacy", "kcm_landingpage"},
        {"applications", "kcm_autostart"},
        {"network", "kcm_networkmanagement"},
        {"online-accounts", "kcm_kaccounts"},
    };
    const Panel &panel = panels[std::to_underlying(page)];

    QList<QStringList> programs{
        {"gnome-control-center", panel.gnome},
        {"systemsettings", panel.plasma},
        {"xfce4-settings-manager"},
        {"cinnamon-settings"},
        {"mate-control-center"},
        {"lxqt-config"},
    };
    // GNOME's program is often installed beside other desktops, and refuses to run there.
    if (!qgetenv("XDG_CURRENT_DESKTOP").contains("GNOME"))
        programs.append(programs.takeFirst());
    return Launcher::startFirstOf(programs);
}

bool openActivityMonitor()
{
    return Launcher::startFirstOf({
        {"gnome-system-monitor"},
        {"plasma-systemmonitor"},
        {"ksysguard"},
        {"xfce4-taskmanager"},
        {"mate-system-monitor"},
        {"qps"},
        {"lxtask"},
    });
}

bool reveal(const Path &item)
{
    return askFileManager("ShowItems", uriOf(item)) || openFolder(item.parent_path());
}

bool knowsApplication(const QString &identifier)
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, identifier + ".desktop").isEmpty();
}

} // namespace Desktop
