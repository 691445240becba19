#include "ZorvikCore/Contacts/Local/ContactChange.h"

#include "ZorvikCore/Contacts/Local/CardFields.h"
#include "ZorvikCore/Contacts/Local/ContactBackup.h"
#include "ZorvikCore/Text/L10n.h"

ContactChange::ContactChange(AddressBook &store, QStringList ids)
    : m_store(store)
    , m_ids(std::move(ids))
{
}

std::expected<ContactChange, QString> ContactChange::begin(AddressBook *store, const QStringList &ids,
                                                           const ContactNotes::Notes &notes, const Path &backupFolder)
{
    if (!store)
        return std::unexpected(L10n::tr("No se pudo abrir Contactos"));
    store->reset();
    ContactChange change(*store, ids);
    auto contacts = change.lookUp(ids);
    if (!contacts)
        return std::unexpected(contacts.error().description);

    QStringList cards;
    for (const Contact &contact : *contacts)
        cards.append(ContactBackup::complete(store->vCard(contact), notes[contact.id], CardFields::imageData(contact)));
    const auto backup = ContactBackup::write(cards, backupFolder, Dates::now());
    if (!backup)
        return std::unexpected(backup.error());

    change.m_contacts = std::move(*contacts);
    change.m_backup = *backup;
    return change;
}

AddressBook::Result<void> ContactChange::update(const std::function<void(std::vector<Contact> &)> &edit) const
{
    return saveWithRetry(m_ids, [&](std::vector<Contact> &contacts) {
        edit(contacts);
        return m_store.update(contacts);
    });
}

AddressBook::Result<void> ContactChange::remove(const QStringList &ids) const
{
    return saveWithRetry(ids, [this](const std::vector<Contact> &contacts) { return m_store.remove(contacts); });
}

AddressBook::Result<std::vector<Contact>> ContactChange::lookUp(const QStringList &ids) const
{
    auto contacts = m_store.contacts(ids);
    if (contacts && std::ssize(*contacts) < ids.size())
        return std::unexpected(AddressBook::Error{L10n::tr("Alguna ficha cambió. Vuelve a buscar.")});
    return contacts;
}

AddressBook::Result<void> ContactChange::saveWithRetry(const QStringList &ids, const Save &save) const
{
    const auto attempt = [&]() -> AddressBook::Result<void> {
        auto contacts = lookUp(ids);
        return contacts ? save(*contacts) : std::unexpected(contacts.error());
    };
    if (attempt())
        return {};
    m_store.reset();
    return attempt();
}
