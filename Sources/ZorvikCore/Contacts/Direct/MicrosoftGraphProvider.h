#pragma once

#include "ZorvikCore/Contacts/Direct/CloudProvider.h"

class MicrosoftGraphProvider final : public CloudProvider {
public:
    MicrosoftGraphProvider(const QUrl &service, TokenSupplier token);

    [[nodiscard]] QString name() const override;

    /// One page of the service's reply, which is outside input.
    [[nodiscard]] std::vector<ContactCard> parse(const QJsonObject &page, const QString &accountID) const override;
    [[nodiscard]] std::optional<QUrl> pageAfter(const QJsonObject &page) const override;
};
