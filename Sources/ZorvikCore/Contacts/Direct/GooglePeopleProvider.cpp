#include "ZorvikCore/Contacts/Direct/GooglePeopleProvider.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

constexpr auto connections = "/v1/people/me/connections"
                             "?personFields=names,nicknames,organizations,phoneNumbers,emailAddresses,addresses,urls"
                             "&pageSize=1000";

} // namespace

GooglePeopleProvider::GooglePeopleProvider(const QUrl &service, TokenSupplier token)
    : CloudProvider({"google-direct", "Google", ContactAccount::Kind::Google}, service.resolved(QUrl(connections)),
                    std::move(token))
{
}

QString GooglePeopleProvider::name() const
{
    return L10n::tr("Google (conexión directa)");
}

std::vector<ContactCard> GooglePeopleProvider::parse(const QJsonObject &page, const QString &accountID) const
{
    std::vector<ContactCard> cards;
    for (const QJsonValue person : page[u"connections"].toArray()) {
        const auto id = Json::as<QString>(person[u"resourceName"]);
        if (!id)
            continue;
        cards.push_back({.id = *id,
                         .accountID = accountID,
                         .givenName = values(person[u"names"], u"givenName").value(0),
                         .familyName = values(person[u"names"], u"familyName").value(0),
                         .nickname = values(person[u"nicknames"], u"value").value(0),
                         .organization = values(person[u"organizations"], u"name").value(0),
                         .phones = values(person[u"phoneNumbers"], u"value"),
                         .emails = values(person[u"emailAddresses"], u"value"),
                         .addresses = values(person[u"addresses"], u"formattedValue"),
                         .urls = values(person[u"urls"], u"value")});
    }
    return cards;
}

std::optional<QUrl> GooglePeopleProvider::pageAfter(const QJsonObject &page) const
{
    const auto token = Json::as<QString>(page[u"nextPageToken"]);
    if (!token)
        return std::nullopt;
    return QUrl::fromEncoded(firstPage().toEncoded() + "&pageToken=" + QUrl::toPercentEncoding(*token));
}
