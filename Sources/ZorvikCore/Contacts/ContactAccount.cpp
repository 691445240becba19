#include "ZorvikCore/Contacts/ContactAccount.h"

#include "ZorvikCore/Text/L10n.h"

QString ContactAccount::badge() const
{
    static constexpr L10n::Key labels[] = {"iCloud"_key, "Google"_key, "Outlook / Exchange"_key, "En mi Mac"_key,
                                           "Otra cuenta"_key};
    return kind == Kind::Other && !name.isEmpty() ? name : L10n::tr(labels[std::to_underlying(kind)]);
}
