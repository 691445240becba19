#include "ZorvikCore/Contacts/ContactCard.h"

#include "ZorvikCore/Text/L10n.h"

QString ContactCard::personName() const
{
    return givenName.isEmpty() || familyName.isEmpty() ? givenName + familyName : givenName + u' ' + familyName;
}

QString ContactCard::displayName() const
{
    for (const QString &name : {personName(), nickname, organization, phones.value(0), emails.value(0)}) {
        if (!name.isEmpty())
            return name;
    }
    return L10n::tr("Sin nombre");
}

qint64 ContactCard::richness() const
{
    return phones.size() + emails.size() + addresses.size() + urls.size() + extras + (hasPhoto ? 2 : 0)
        + (personName().isEmpty() ? 0 : 2) + (organization.isEmpty() ? 0 : 1);
}
