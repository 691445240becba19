#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"

std::vector<JunkContact> ContactAnalyzer::junk(std::span<const ContactCard> cards)
{
    std::vector<JunkContact> found;
    for (const ContactCard &card : cards) {
        const bool isNamed = !card.personName().isEmpty() || !card.nickname.isEmpty() || !card.organization.isEmpty();
        const bool holdsMore = !card.addresses.isEmpty() || !card.urls.isEmpty() || card.extras > 0 || card.hasPhoto;
        if (!isNamed && !card.isReachable() && !holdsMore)
            found.push_back({card, L10n::tr("Ficha vacía"), Safety::Safe});
        else if (!isNamed)
            found.push_back({card, L10n::tr("No tiene nombre"), Safety::Review});
        else if (!card.isReachable())
            found.push_back({card, L10n::tr("No tiene teléfono ni correo"), holdsMore ? Safety::Keep : Safety::Review});
    }
    return found;
}
