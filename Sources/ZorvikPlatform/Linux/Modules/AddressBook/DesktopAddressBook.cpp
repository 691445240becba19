#include "DataServer.h"
#include "ZorvikPlatform/Linux/Module.h"

namespace {

using Session = DataServer::Session;

/// The desktop's own contacts: its books are the containers, and the categories of their cards the groups.
class DesktopAddressBook final : public AddressBook {
public:
    Authorization authorization() override
    {
        Session session(m_server);
        if (!reachSessionBus(session.deadline()))
            return Authorization::NoSession;
        const auto registry = session.registry();
        if (!registry)
            return Authorization::NoService;

        // The list of books and the books themselves are two services.
        const Owned<ESource> builtIn(e_source_registry_ref_builtin_address_book(*registry));
        session.disconnect();
        return builtIn && session.client(e_source_get_uid(builtIn.get())) ? Authorization::Authorized
                                                                          : Authorization::NoService;
    }

    void reset() override { Session(m_server).disconnect(); }

    Result<std::vector<Container>> containers() override { return Session(m_server).books(); }

    Result<std::vector<Group>> groups() override
    {
        Session session(m_server);
        const auto books = session.books();
        if (!books)
            return std::unexpected(books.error());

        std::vector<Group> groups;
        for (const Container &book : *books) {
            const auto members = session.search(book.id, R"((exists_vcard "CATEGORIES"))");
            if (!members)
                return std::unexpected(members.error());
            std::map<QString, QSet<QString>> byName;
            for (const Contact &member : *members) {
                for (const QString &name : Cards::categories(member))
                    byName[name].insert(member.id);
            }
            for (const auto &[name, ids] : byName)
                groups.push_back({name, book.id, ids});
        }
        return groups;
    }

    Result<std::vector<Contact>> contactsIn(const QString &containerID) override
    {
        return Session(m_server).search(containerID, R"((contains "x-evolution-any-field" ""))");
    }

    Result<std::vector<Contact>> contacts(const QStringList &ids) override { return Session(m_server).fetch(ids); }

    QString vCard(const Contact &contact) override
    {
        const Owned<EContact> card(Cards::make(contact));
        g_autofree char *text = e_vcard_to_string(E_VCARD(card.get()), EVC_FORMAT_VCARD_30);
        return QString::fromUtf8(text) + "\r\n";
    }

    Result<void> update(std::span<const Contact> contacts) override { return save(contacts, &Session::modify); }
    Result<void> remove(std::span<const Contact> contacts) override { return save(contacts, &Session::remove); }

    Result<void> join(const Contact &contact, const QString &groupName) override
    {
        Contact member = contact;
        member.set({"CATEGORIES", Cards::categories(contact) << groupName});
        return update({&member, 1});
    }

private:
    using Change = Result<void> (Session::*)(std::span<const Contact>);

    /// The server changes one book at a time, and an online book one card at a time, so a failure is undone by hand.
    Result<void> save(std::span<const Contact> contacts, Change change)
    {
        std::map<QString, std::vector<Contact>> byBook;
        QStringList ids;
        for (const Contact &contact : contacts) {
            byBook[contact.containerID].push_back(contact);
            ids.append(contact.id);
        }

        const auto originals = this->contacts(ids);
        if (!originals)
            return std::unexpected(originals.error());
        for (const auto &[book, cards] : byBook) {
            if (auto saved = (Session(m_server).*change)(cards); !saved) {
                restore(*originals);
                return saved;
            }
        }
        return {};
    }

    /// As far as the books allow. What they refuse is still in the caller's backup.
    void restore(std::span<const Contact> originals)
    {
        Session session(m_server);
        for (const Contact &original : originals) {
            const auto now = session.fetch({original.id});
            if (now && now->empty())
                std::ignore = session.add({&original, 1});
            else if (now && now->front().properties != original.properties)
                std::ignore = session.modify({&original, 1});
        }
    }

    DataServer m_server;
};

} // namespace

ZORVIK_MODULE(AddressBook, DesktopAddressBook)
