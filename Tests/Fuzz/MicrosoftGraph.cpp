#include "Input.h"

#include "ZorvikCore/Contacts/Direct/MicrosoftGraphProvider.h"
#include "ZorvikCore/Storage/Json.h"

// One page of the service's reply, as the provider reads it.
ZORVIK_FUZZ(input)
{
    static const MicrosoftGraphProvider provider(QUrl(u"https://graph.microsoft.com"_qs),
                                                 [] { return std::expected<QString, QString>(u"token"_qs); });
    if (const auto page = Json::decode<QJsonObject>(input.bytes())) {
        (void)provider.parse(*page, u"account"_qs);
        // The token goes with the next request, so it must go nowhere else.
        if (const auto next = provider.pageAfter(*page);
            next && (next->scheme() != u"https" || next->host() != u"graph.microsoft.com"))
            __builtin_trap();
    }
}
