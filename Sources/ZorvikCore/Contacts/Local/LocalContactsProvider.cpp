#include "ZorvikCore/Contacts/Local/LocalContactsProvider.h"

#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Contacts/Local/CardCombination.h"
#include "ZorvikCore/Contacts/Local/CardFields.h"
#include "ZorvikCore/Contacts/Local/ContactChange.h"
#include "ZorvikCore/Contacts/Local/GroupMoves.h"

namespace {

using Kind = ContactAccount::Kind;

constexpr std::pair<QStringView, Kind> kindsByName[] = {
    {u"outlook", Kind::Exchange}, {u"exchange", Kind::Exchange}, {u"google", Kind::Google},
    {u"gmail", Kind::Google},     {u"icloud", Kind::ICloud},
};

QString explain(const AddressBook::Error &error)
{
    if (error.code != AddressBook::stillSyncing)
        return error.description;
    return L10n::tr("macOS no pudo guardar el cambio (error 134092). Abre la app Contactos, espera a que ")
        + L10n::tr("termine de sincronizar y vuelve a intentarlo.");
}

} // namespace

LocalContactsProvider::LocalContactsProvider(DeletionLog &log, Opener open)
    : m_log(log)
    , m_open(std::move(open))
{
}

Kind LocalContactsProvider::kind(AddressBook::Container::Type type, const QString &name)
{
    if (type == AddressBook::Container::Type::Exchange)
        return Kind::Exchange;
    if (type == AddressBook::Container::Type::Local)
        return Kind::Local;
    const QString lowerCased = name.toLower();
    for (const auto &[word, kind] : kindsByName) {
        if (lowerCased.contains(word))
            return kind;
    }
    return lowerCased == u"card" ? Kind::ICloud : Kind::Other;
}

AddressBook::Authorization LocalContactsProvider::authorization()
{
    const std::scoped_lock turn(m_lock);
    AddressBook *const store = m_open();
    return store ? store->authorization() : AddressBook::Authorization::NoService;
}

QString LocalContactsProvider::name() const
{
    return L10n::tr("Cuentas de esta Mac");
}

std::expected<std::vector<ContactAccount>, QString> LocalContactsProvider::accounts()
{
    const std::scoped_lock turn(m_lock);
    const auto found = containers();
    if (!found)
        return std::unexpected(found.error());
    std::vector<ContactAccount> accounts;
    for (const auto &[id, name, type] : *found)
        accounts.push_back({id, name, kind(type, name)});
    return accounts;
}

std::expected<std::vector<ContactCard>, QString> LocalContactsProvider::contacts()
{
    const std::scoped_lock turn(m_lock);
    const auto found = containers();
    if (!found)
        return std::unexpected(found.error());
    std::vector<ContactCard> cards;
    for (const AddressBook::Container &container : *found) {
        const auto contacts = m_open()->contactsIn(container.id);
        if (!contacts)
            return std::unexpected(contacts.error().description);
        std::ranges::transform(*contacts, std::back_inserter(cards), CardFields::card);
    }
    return cards;
}

std::expected<Path, QString> LocalContactsProvider::remove(const QStringList &ids, const ContactNotes::Notes &notes,
                                                           const Path &backupFolder)
{
    const std::scoped_lock turn(m_lock);
    const auto change = ContactChange::begin(m_open(), ids, notes, backupFolder);
    if (!change)
        return std::unexpected(change.error());

    const auto removed = change->remove(ids);
    record(change->contacts(),
           removed ? L10n::tr("Contacto borrado (copia en %@)", displayName(change->backup()))
                   : L10n::tr("Contacto borrado"),
           removed);
    if (!removed)
        return std::unexpected(explain(removed.error()));
    return change->backup();
}

auto LocalContactsProvider::merge(const QString &master, const QStringList &others, const ContactNotes::Notes &notes,
                                  const Path &backupFolder) -> std::expected<Merge, MergeFailure>
{
    const std::scoped_lock turn(m_lock);
    AddressBook *const store = m_open();
    const auto change = ContactChange::begin(store, QStringList(master) + others, notes, backupFolder);
    if (!change)
        return std::unexpected(change.error());
    const QString action = L10n::tr("Combinado (copia en %@)", displayName(change->backup()));
    const auto leaving = change->contacts().subspan(1);

    const auto groups = store->groups();
    if (!groups)
        return std::unexpected(groups.error().description);
    const QStringList moves = GroupMoves::plan(*groups, master, change->contacts().front().containerID, others);

    const auto updated = change->update([](std::vector<Contact> &contacts) {
        combine(contacts.front(), std::span(contacts).subspan(1));
        contacts.resize(1);
    });
    if (!updated) {
        record(leaving, action, updated);
        return std::unexpected(explain(updated.error()));
    }
    const QStringList groupsNotMoved = GroupMoves::apply(*store, moves, master);

    const auto removed = change->remove(others);
    record(leaving, action, removed);
    if (!removed) {
        const QString text =
            L10n::tr("Los datos se juntaron en la ficha principal, pero no se pudieron borrar las repetidas. ");
        return std::unexpected(MergeFailure(text + explain(removed.error()), true));
    }
    return Merge{change->backup(), groupsNotMoved};
}

std::expected<Path, QString> LocalContactsProvider::backUp(const QStringList &ids, const Path &backupFolder)
{
    const std::scoped_lock turn(m_lock);
    const auto change = ContactChange::begin(m_open(), ids, {}, backupFolder);
    if (!change)
        return std::unexpected(change.error());
    return change->backup();
}

std::expected<Path, QString> LocalContactsProvider::reformatPhones(const PhoneChanges &changes,
                                                                   const Path &backupFolder)
{
    const std::scoped_lock turn(m_lock);
    const auto change = ContactChange::begin(m_open(), changes.keys(), {}, backupFolder);
    if (!change)
        return std::unexpected(change.error());

    const auto updated = change->update([&changes](std::vector<Contact> &contacts) {
        for (Contact &contact : contacts) {
            const auto newTexts = changes.value(contact.id);
            for (Contact::Property &entry : contact.properties) {
                if (CardFields::listOf(entry) == CardFields::List::Phones && newTexts.contains(entry.text()))
                    entry.parts = {newTexts[entry.text()]};
            }
        }
    });
    if (!updated)
        return std::unexpected(updated.error().description);
    return change->backup();
}

std::expected<std::vector<AddressBook::Container>, QString> LocalContactsProvider::containers()
{
    AddressBook *const store = m_open();
    if (!store)
        return std::unexpected(L10n::tr("No se pudo abrir Contactos"));
    store->reset();
    auto found = store->containers();
    if (!found)
        return std::unexpected(found.error().description);
    return std::move(*found);
}

void LocalContactsProvider::record(std::span<const Contact> contacts, const QString &action,
                                   const AddressBook::Result<void> &outcome)
{
    const auto failure = outcome ? std::nullopt : std::optional(outcome.error().description);
    for (const Contact &contact : contacts)
        m_log.note("Contactos: " + CardFields::card(contact).displayName(), 0, action, std::nullopt, failure);
}
