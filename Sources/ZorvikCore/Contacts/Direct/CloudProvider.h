#pragma once

#include "ZorvikCore/Contacts/ContactSourceProvider.h"

#include <QJsonObject>
#include <QUrl>

#include <functional>
#include <optional>

/// The one account of a web service, whose cards come page by page as JSON. It is only ever read.
class CloudProvider : public ContactSourceProvider {
public:
    /// Gives a current access token. It is asked once for each page.
    using TokenSupplier = std::function<std::expected<QString, QString>()>;

    [[nodiscard]] bool isConfigured() const final { return bool(m_token); }
    [[nodiscard]] std::expected<std::vector<ContactAccount>, QString> accounts() final;
    [[nodiscard]] std::expected<std::vector<ContactCard>, QString> contacts() final;

protected:
    CloudProvider(ContactAccount account, QUrl firstPage, TokenSupplier token);

    [[nodiscard]] const QUrl &firstPage() const { return m_firstPage; }

    /// The named field of each object in a list, where it is a text.
    [[nodiscard]] static QStringList values(const QJsonValue &list, QStringView field);

private:
    [[nodiscard]] virtual std::vector<ContactCard> parse(const QJsonObject &page, const QString &accountID) const = 0;
    [[nodiscard]] virtual std::optional<QUrl> pageAfter(const QJsonObject &page) const = 0;

    [[nodiscard]] std::expected<QJsonObject, QString> fetchJSON(const QUrl &url) const;

    ContactAccount m_account;
    QUrl m_firstPage;
    TokenSupplier m_token;
};
