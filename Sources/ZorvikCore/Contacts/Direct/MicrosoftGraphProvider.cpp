#include "ZorvikCore/Contacts/Direct/MicrosoftGraphProvider.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

QStringList phonesOf(const QJsonValue &contact)
{
    QStringList phones;
    for (const QStringView list : {QStringView(u"businessPhones"), QStringView(u"homePhones")}) {
        if (const auto texts = Json::as<std::vector<QString>>(contact[list]))
            phones.append(QStringList(texts->begin(), texts->end()));
    }
    phones.append(contact[u"mobilePhone"].toString());
    phones.removeAll(QString());
    return phones;
}

} // namespace

MicrosoftGraphProvider::MicrosoftGraphProvider(const QUrl &service, TokenSupplier token)
    : CloudProvider({"graph-direct", "Outlook", ContactAccount::Kind::Exchange},
                    service.resolved(QUrl("/v1.0/me/contacts?$top=500")), std::move(token))
{
}

QString MicrosoftGraphProvider::name() const
{
    return L10n::tr("Outlook (conexión directa)");
}

std::vector<ContactCard> MicrosoftGraphProvider::parse(const QJsonObject &page, const QString &accountID) const
{
    std::vector<ContactCard> cards;
    for (const QJsonValue contact : page[u"value"].toArray()) {
        const auto id = Json::as<QString>(contact[u"id"]);
        if (!id)
            continue;
        cards.push_back({.id = *id,
                         .accountID = accountID,
                         .givenName = contact[u"givenName"].toString(),
                         .familyName = contact[u"surname"].toString(),
                         .nickname = contact[u"nickName"].toString(),
                         .organization = contact[u"companyName"].toString(),
                         .phones = phonesOf(contact),
                         .emails = values(contact[u"emailAddresses"], u"address")});
    }
    return cards;
}

std::optional<QUrl> MicrosoftGraphProvider::pageAfter(const QJsonObject &page) const
{
    // The token goes with the request, so a link that leads anywhere else ends the reading.
    const QString link = page[u"@odata.nextLink"].toString();
    QUrl next(link);
    const QString host = firstPage().host();
    if (!next.isValid() || next.host() != host || !link.startsWith(firstPage().scheme() + "://" + host))
        return std::nullopt;
    return next;
}
