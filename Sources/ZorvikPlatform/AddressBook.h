#pragma once

#include "ZorvikPlatform/Contact.h"

#include <QSet>

#include <expected>
#include <span>

/// The user's address book. Every call blocks, and may come from any thread.
class AddressBook {
public:
    enum class Authorization {
        NotDetermined,
        Denied,
        NoSession, ///< Denied, as there is no desktop session to ask.
        NoService, ///< Denied, as the desktop has no address book.
        Authorized,
    };

    struct Container {
        enum class Type { Unassigned, Local, Exchange, CardDAV };

        QString id;
        QString name;
        Type type = Type::Unassigned;
    };

    struct Group {
        QString name;
        QString accountID; ///< Of its container.
        QSet<QString> members;
    };

    struct Error {
        QString description;
        int code = 0;
    };
    static constexpr int stillSyncing = 134092;

    template <typename T>
    using Result = std::expected<T, Error>;

    /// Null when the host lacks what it takes to reach one. Blocks the first time.
    [[nodiscard]] static AddressBook *system();

    virtual ~AddressBook() = default;

    [[nodiscard]] virtual Authorization authorization() = 0;

    /// Lets go of every connection, so that the next call starts afresh.
    virtual void reset() = 0;

    [[nodiscard]] virtual Result<std::vector<Container>> containers() = 0;
    [[nodiscard]] virtual Result<std::vector<Group>> groups() = 0;

    /// For reading only: a picture may be a mere reference to a file that goes with its card.
    [[nodiscard]] virtual Result<std::vector<Contact>> contactsIn(const QString &containerID) = 0;

    /// Those that exist, in the order asked, as they are now and with their pictures inside.
    [[nodiscard]] virtual Result<std::vector<Contact>> contacts(const QStringList &ids) = 0;

    [[nodiscard]] virtual QString vCard(const Contact &contact) = 0;

    /// These change all the cards or none. They overwrite whatever happened to a card since contacts() gave it, so
    /// ask for it just before.
    [[nodiscard]] virtual Result<void> update(std::span<const Contact> contacts) = 0;
    [[nodiscard]] virtual Result<void> remove(std::span<const Contact> contacts) = 0;

    /// Adds a card to the group of that name in its own container, which is made if need be.
    [[nodiscard]] virtual Result<void> join(const Contact &contact, const QString &groupName) = 0;
};
