#pragma once

#include "ZorvikCore/Contacts/Local/ContactNotes.h"
#include "ZorvikPlatform/AddressBook.h"

/// Cards that are in a backup, and may therefore be changed. Each step reads them afresh, and is tried a second time
/// on a new connection if it fails.
class ContactChange {
public:
    /// Looks the cards up and writes their backup. `store` is null on a host without an address book.
    [[nodiscard]] static std::expected<ContactChange, QString>
    begin(AddressBook *store, const QStringList &ids, const ContactNotes::Notes &notes, const Path &backupFolder);

    /// As they were backed up, in the order asked.
    [[nodiscard]] std::span<const Contact> contacts() const { return m_contacts; }
    [[nodiscard]] const Path &backup() const { return m_backup; }

    /// `edit` is given all the cards, and leaves those that are to be saved.
    [[nodiscard]] AddressBook::Result<void> update(const std::function<void(std::vector<Contact> &)> &edit) const;
    [[nodiscard]] AddressBook::Result<void> remove(const QStringList &ids) const;

private:
    using Save = std::function<AddressBook::Result<void>(std::vector<Contact> &)>;

    ContactChange(AddressBook &store, QStringList ids);

    [[nodiscard]] AddressBook::Result<std::vector<Contact>> lookUp(const QStringList &ids) const;
    [[nodiscard]] AddressBook::Result<void> saveWithRetry(const QStringList &ids, const Save &save) const;

    AddressBook &m_store;
    QStringList m_ids;
    std::vector<Contact> m_contacts;
    Path m_backup;
};
