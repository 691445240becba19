#include "Input.h"

#include "ZorvikCore/Contacts/Direct/GooglePeopleProvider.h"
#include "ZorvikCore/Storage/Json.h"

// One page of the service's reply, as the provider reads it.
ZORVIK_FUZZ(input)
{
    static const GooglePeopleProvider provider(QUrl(u"https://people.googleapis.com"_qs),
                                               [] { return std::expected<QString, QString>(u"token"_qs); });
    if (const auto page = Json::decode<QJsonObject>(input.bytes())) {
        (void)provider.parse(*page, u"account"_qs);
        (void)provider.pageAfter(*page);
    }
}
