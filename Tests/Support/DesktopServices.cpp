#include "Support/DesktopServices.h"

#include "Support/Testing.h"

#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr auto books = "org.gnome.evolution.dataserver.AddressBook10";
constexpr auto secrets = "org.freedesktop.secrets";

/// In a process group of its own, which also holds whatever it starts.
void start(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted());
}

void end(QProcess &process)
{
    if (const auto id = pid_t(process.processId()); id > 0)
        kill(-id, SIGKILL);
    process.waitForFinished();
}

QString startBus(QProcess &daemon)
{
    const Path configuration = Home::write("bus/session.conf", R"(<busconfig>
        <type>session</type> <listen>unix:runtime=yes</listen> <servicedir>services</servicedir>
        <policy context="default"> <allow send_destination="*"/> <allow receive_sender="*"/> <allow own="*"/> </policy>
        <limit name="max_message_size">1000000000</limit>
    </busconfig>)");
    start(daemon, "dbus-daemon", {"--print-address", "--config-file=" + displayPath(configuration)});
    EXPECT_TRUE(daemon.waitForReadyRead());
    const QByteArray address = daemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return address;
}

QString furnishAndStartBus(QProcess &daemon, DesktopServices::AddressBookService addressBook)
{
    Home::folder("bus/services");
    if (addressBook == DesktopServices::AddressBookService::Present)
        Home::shell("cp /usr/share/dbus-1/services/org.gnome.evolution.dataserver.* bus/services");
    Home::write(".config/evolution/sources/work.source",
                "[Data Source]\nDisplayName=Work\nParent=local-stub\n[Address Book]\nBackendName=local\n");
    qputenv("GSETTINGS_BACKEND", "memory");
    return startBus(daemon);
}

QDBusMessage ask(QDBusConnection &bus, QDBusMessage call, const QVariantList &arguments)
{
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, 120'000);
}

} // namespace

DesktopServices::DesktopServices(AddressBookService addressBook)
    : m_bus(QDBusConnection::connectToBus(furnishAndStartBus(m_daemon, addressBook), "desktop-services"))
{
}

DesktopServices::~DesktopServices()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
    end(m_keyring);
    end(m_daemon);
}

QString DesktopServices::addCard(const QString &book, const QString &uid, const QString &lines)
{
    const QString text =
        QString("BEGIN:VCARD\nVERSION:3.0\nUID:" + uid + '\n' + lines + "\nEND:VCARD").replace('\n', "\r\n");
    EXPECT_EQ(askBook(book, "CreateContacts", {QStringList(text), 0U}).errorMessage(), QString());
    return book + '/' + uid;
}

QStringList DesktopServices::card(const QString &id)
{
    const QDBusMessage reply = askBook(id.section('/', 0, 0), "GetContact", {id.section('/', 1)});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        EXPECT_THAT(reply.errorMessage().toStdString(), HasSubstr("not found"));
        return {};
    }
    const QRegularExpression phoneIndex(";X-EVOLUTION-E164=[^:;]*"); // The service adds it to every number.
    return reply.arguments().value(0).toString().remove("\r\n ").remove(phoneIndex).split("\r\n");
}

void DesktopServices::startKeyring()
{
    start(m_keyring, "gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    m_keyring.write("password");
    m_keyring.closeWriteChannel();
    EXPECT_TRUE(eventually([this] { return m_bus.interface()->isServiceRegistered(secrets).value(); }, 60s));
}

void DesktopServices::lockKeyring()
{
    const auto lock =
        QDBusMessage::createMethodCall(secrets, "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock");
    const QList collections = {QDBusObjectPath("/org/freedesktop/secrets/collection/login")};
    EXPECT_EQ(ask(m_bus, lock, {QVariant::fromValue(collections)}).errorMessage(), QString());
}

QDBusMessage DesktopServices::askBook(const QString &book, const QString &method, const QVariantList &arguments)
{
    const auto open =
        QDBusMessage::createMethodCall(books, "/org/gnome/evolution/dataserver/AddressBookFactory",
                                       "org.gnome.evolution.dataserver.AddressBookFactory", "OpenAddressBook");
    const QVariantList place = ask(m_bus, open, {book}).arguments();
    const auto call = [&](const QString &name) {
        return QDBusMessage::createMethodCall(place.value(1).toString(), place.value(0).toString(),
                                              "org.gnome.evolution.dataserver.AddressBook", name);
    };
    ask(m_bus, call("Open"), {});
    return ask(m_bus, call(method), arguments);
}
