#include "ZorvikCore/Contacts/ContactScan.h"

#include "ZorvikCore/Contacts/Direct/DirectAccountAuth.h"
#include "ZorvikCore/Contacts/Direct/GooglePeopleProvider.h"
#include "ZorvikCore/Contacts/Direct/MicrosoftGraphProvider.h"

namespace {

std::unique_ptr<ContactSourceProvider> readerOf(DirectAccount account, DirectAccountAuth &auth)
{
    const QUrl service = auth.provider(account).contactsService;
    const auto token = [&auth, account] { return auth.accessToken(account); };
    if (account == DirectAccount::Google)
        return std::make_unique<GooglePeopleProvider>(service, token);
    return std::make_unique<MicrosoftGraphProvider>(service, token);
}

} // namespace

std::expected<ContactScan, QString> ContactScan::run(ContactSourceProvider &addressBook, DirectAccountAuth &auth,
                                                     const std::set<DirectAccount> &connected)
{
    ContactScan scan;
    std::vector<ContactCard> cards;
    const auto read = [&](ContactSourceProvider &source, bool isReadOnly) -> std::expected<void, QString> {
        const auto accounts = source.accounts();
        auto contacts = accounts ? source.contacts() : std::unexpected(accounts.error());
        if (!contacts)
            return std::unexpected(contacts.error());
        std::ranges::move(*contacts, std::back_inserter(cards));
        for (const ContactAccount &account : *accounts) {
            scan.accounts.push_back(account);
            if (isReadOnly)
                scan.readOnlyAccounts.insert(account.id);
        }
        return {};
    };

    if (const auto local = read(addressBook, false); !local)
        return std::unexpected(local.error());
    for (const DirectAccount account : connected) {
        if (const auto direct = read(*readerOf(account, auth), true); !direct)
            scan.warning = "⚠️ " + L10n::tr("No se pudo leer %@: %@", auth.provider(account).title, direct.error());
    }

    scan.total = std::ssize(cards);
    scan.duplicates = ContactAnalyzer::duplicates(cards);
    scan.junk = ContactAnalyzer::junk(cards);
    return scan;
}

const ContactAccount *ContactScan::account(const QString &id) const
{
    const auto found = std::ranges::find(accounts, id, &ContactAccount::id);
    return found == accounts.end() ? nullptr : &*found;
}
