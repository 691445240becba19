#include "DataServer.h"

namespace {

using Type = AddressBook::Container::Type;

constexpr std::pair<std::string_view, Type> backends[] = {
    {"local", Type::Local},  {"carddav", Type::CardDAV}, {"webdav", Type::CardDAV},
    {"ews", Type::Exchange}, {"mapi", Type::Exchange},   {"microsoft365", Type::Exchange},
};

/// An organisation's directory is searched, not listed, and its cards are not the user's.
constexpr std::string_view directoryBackend = "ldap";

/// Any other value waits that many seconds for a local book to come online, which it never does.
constexpr auto doNotWaitForConnection = guint32(-1);

std::unexpected<AddressBook::Error> failure(GError *error)
{
    g_dbus_error_strip_remote_error(error);
    return std::unexpected(AddressBook::Error{QString::fromUtf8(error->message)});
}

/// A book of an online account is called "Contacts" or the like; the account's name says whose they are.
QString nameOf(ESourceRegistry *registry, ESource *source)
{
    const Owned<ESource> account(e_source_registry_find_extension(registry, source, E_SOURCE_EXTENSION_COLLECTION));
    g_autofree char *name = account ? e_util_get_source_full_name(registry, source) : e_source_dup_display_name(source);
    return QString::fromUtf8(name);
}

GSList *cardList(std::span<const Contact> contacts)
{
    GSList *list = nullptr;
    for (size_t i = contacts.size(); i-- > 0;)
        list = g_slist_prepend(list, Cards::make(contacts[i]));
    return list;
}

} // namespace

DataServer::Session::Session(DataServer &server)
    : m_server(server)
    , m_turn(server.m_lock)
{
    g_main_context_push_thread_default(m_server.m_context);
}

DataServer::Session::~Session()
{
    while (g_main_context_iteration(m_server.m_context, false)) {
    }
    g_main_context_pop_thread_default(m_server.m_context);
}

auto DataServer::Session::registry() -> Result<ESourceRegistry *>
{
    g_autoptr(GError) error = nullptr;
    if (!m_server.m_registry && reachSessionBus(m_deadline, &error))
        m_server.m_registry.reset(e_source_registry_new_sync(m_deadline.cancellable(), &error));
    if (!m_server.m_registry)
        return failure(error);
    return m_server.m_registry.get();
}

auto DataServer::Session::books() -> Result<std::vector<AddressBook::Container>>
{
    const auto sources = registry();
    if (!sources)
        return std::unexpected(sources.error());

    std::vector<AddressBook::Container> books;
    g_autolist(ESource) enabled = e_source_registry_list_enabled(*sources, E_SOURCE_EXTENSION_ADDRESS_BOOK);
    for (const GList *link = enabled; link; link = link->next) {
        auto *source = static_cast<ESource *>(link->data);
        g_autofree char *backend = e_source_backend_dup_backend_name(
            E_SOURCE_BACKEND(e_source_get_extension(source, E_SOURCE_EXTENSION_ADDRESS_BOOK)));
        if (!backend || backend == directoryBackend)
            continue;
        const auto *known = std::ranges::find(backends, backend, &std::pair<std::string_view, Type>::first);
        books.push_back({QString::fromUtf8(e_source_get_uid(source)), nameOf(*sources, source),
                         known == std::end(backends) ? Type::Unassigned : known->second});
    }
    return books;
}

auto DataServer::Session::client(const QString &book) -> Result<EBookClient *>
{
    Owned<EBookClient> &client = m_server.m_clients[book];
    if (client)
        return client.get();

    const auto sources = registry();
    if (!sources)
        return std::unexpected(sources.error());
    const Owned<ESource> source(e_source_registry_ref_source(*sources, qUtf8Printable(book)));
    g_autoptr(GError) error = source ? nullptr : e_book_client_error_create(E_BOOK_CLIENT_ERROR_NO_SUCH_BOOK, nullptr);
    if (source) {
        client.reset(E_BOOK_CLIENT(
            e_book_client_connect_sync(source.get(), doNotWaitForConnection, m_deadline.cancellable(), &error)));
    }
    if (!client)
        return failure(error);
    return client.get();
}

void DataServer::Session::disconnect()
{
    m_server.m_clients.clear();
}

template <typename Request>
auto DataServer::Session::ask(const QString &book, Request request) -> Result<void>
{
    const auto connection = client(book);
    if (!connection)
        return std::unexpected(connection.error());
    g_autoptr(GError) error = nullptr;
    if (request(*connection, m_deadline.cancellable(), &error))
        return {};
    m_server.m_clients.erase(book); // Its process may be gone.
    return failure(error);
}

auto DataServer::Session::search(const QString &book, const char *query) -> Result<std::vector<Contact>>
{
    g_autoslist(GObject) cards = nullptr;
    const auto answer = ask(book, [&](EBookClient *client, GCancellable *cancellable, GError **error) {
        return e_book_client_get_contacts_sync(client, query, &cards, cancellable, error);
    });
    if (!answer)
        return std::unexpected(answer.error());

    std::vector<Contact> contacts;
    for (const GSList *link = cards; link; link = link->next) {
        if (Contact contact = Cards::read(static_cast<EContact *>(link->data), book); Cards::isPerson(contact))
            contacts.push_back(std::move(contact));
    }
    return contacts;
}

auto DataServer::Session::fetch(const QStringList &ids) -> Result<std::vector<Contact>>
{
    std::vector<Contact> contacts;
    for (const QString &id : ids) {
        const QString book = Cards::bookOf(id);
        EContact *card = nullptr;
        auto answer = ask(book, [&](EBookClient *client, GCancellable *cancellable, GError **error) {
            return e_book_client_get_contact_sync(client, Cards::uidOf(id).constData(), &card, cancellable, error)
                || g_error_matches(*error, E_BOOK_CLIENT_ERROR, E_BOOK_CLIENT_ERROR_CONTACT_NOT_FOUND);
        });
        if (const Owned<EContact> found(card); answer && found)
            answer = Cards::embedPictures(contacts.emplace_back(Cards::read(card, book)));
        if (!answer)
            return std::unexpected(answer.error());
    }
    return contacts;
}

auto DataServer::Session::add(std::span<const Contact> contacts) -> Result<void>
{
    g_autoslist(GObject) cards = cardList(contacts);
    return ask(contacts.front().containerID, [&](EBookClient *client, GCancellable *cancellable, GError **error) {
        return e_book_client_add_contacts_sync(client, cards, E_BOOK_OPERATION_FLAG_NONE, nullptr, cancellable, error);
    });
}

auto DataServer::Session::modify(std::span<const Contact> contacts) -> Result<void>
{
    g_autoslist(GObject) cards = cardList(contacts);
    return ask(contacts.front().containerID, [&](EBookClient *client, GCancellable *cancellable, GError **error) {
        return e_book_client_modify_contacts_sync(client, cards, E_BOOK_OPERATION_FLAG_NONE, cancellable, error);
    });
}

auto DataServer::Session::remove(std::span<const Contact> contacts) -> Result<void>
{
    std::vector<QByteArray> uids;
    g_autoptr(GSList) list = nullptr;
    for (const Contact &contact : contacts)
        list = g_slist_prepend(list, uids.emplace_back(Cards::uidOf(contact.id)).data());
    return ask(contacts.front().containerID, [&](EBookClient *client, GCancellable *cancellable, GError **error) {
        return e_book_client_remove_contacts_sync(client, list, E_BOOK_OPERATION_FLAG_NONE, cancellable, error);
    });
}
