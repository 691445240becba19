#include "ZorvikCore/Contacts/Direct/CloudProvider.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Http.h"
#include "ZorvikPlatform/Shutdown.h"

CloudProvider::CloudProvider(ContactAccount account, QUrl firstPage, TokenSupplier token)
    : m_account(std::move(account))
    , m_firstPage(std::move(firstPage))
    , m_token(std::move(token))
{
}

std::expected<std::vector<ContactAccount>, QString> CloudProvider::accounts()
{
    return std::vector{m_account};
}

std::expected<std::vector<ContactCard>, QString> CloudProvider::contacts()
{
    std::vector<ContactCard> cards;
    for (std::optional url = m_firstPage; url;) {
        const auto page = fetchJSON(*url);
        if (!page)
            return std::unexpected(page.error());
        std::ranges::move(parse(*page, m_account.id), std::back_inserter(cards));
        url = pageAfter(*page);
    }
    return cards;
}

QStringList CloudProvider::values(const QJsonValue &list, QStringView field)
{
    QStringList texts;
    for (const QJsonValue element : list.toArray()) {
        if (const auto text = Json::as<QString>(element[field]))
            texts.append(*text);
    }
    return texts;
}

std::expected<QJsonObject, QString> CloudProvider::fetchJSON(const QUrl &url) const
{
    if (!m_token)
        return std::unexpected(L10n::tr("Falta configurar el inicio de sesión"));
    const auto token = m_token();
    if (!token)
        return std::unexpected(token.error());
    const auto response = Http::send(
        {.url = url, .headers = {{"Authorization", "Bearer " + token->toUtf8()}}, .stop = Shutdown::token()});
    if (!response)
        return std::unexpected(response.error());

    const QString refused = L10n::tr("El servidor rechazó la petición");
    if (response->status != 200)
        return std::unexpected(refused);
    const auto body = Json::read(response->body);
    if (!body)
        return std::unexpected(body.error());
    const auto page = Json::as<QJsonObject>(*body);
    if (!page)
        return std::unexpected(refused);
    return *page;
}
