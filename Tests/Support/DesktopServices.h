#pragma once

#include <QDBusConnection>
#include <QProcess>

/// A session bus of the test's own, with the desktop's real address book and keyring on it. What it stores lies in the
/// throw-away home. Make it before anything asks for the bus.
class DesktopServices {
public:
    /// The two local books.
    static constexpr auto personal = "system-address-book";
    static constexpr auto work = "work";

    enum class AddressBookService { Present, Absent };

    explicit DesktopServices(AddressBookService addressBook = AddressBookService::Present);
    ~DesktopServices();

    /// Stores a card as another program would, and gives the id that Zorvik knows it by. `lines` are those of its
    /// vCard, with line feeds between them.
    QString addCard(const QString &book, const QString &uid, const QString &lines);

    /// The unfolded lines of the card's vCard as the service holds it; none when it is not there.
    [[nodiscard]] QStringList card(const QString &id);

    /// Until then the bus has none.
    void startKeyring();
    void lockKeyring();

private:
    QDBusMessage askBook(const QString &book, const QString &method, const QVariantList &arguments);

    QProcess m_daemon;
    QProcess m_keyring;
    QDBusConnection m_bus;
};
