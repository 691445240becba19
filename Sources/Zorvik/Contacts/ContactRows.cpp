#include "Zorvik/Contacts/ContactRows.h"

#include "Zorvik/Support/ShownItem.h"

ShownCard ShownCard::of(const ContactCard &card, const ContactScan &scan)
{
    const ContactAccount *account = scan.account(card.accountID);
    return {card.displayName(), account ? account->badge() : QString(), (card.phones + card.emails).join(" · "),
            card.hasPhoto};
}

QVariantList DuplicatesEntry::cards() const
{
    QVariantList cards;
    for (const ContactCard &card : group->cards)
        cards.append(QVariant::fromValue(ShownCard::of(card, *scan)));
    return cards;
}

std::vector<ContactCard> DuplicatesEntry::editableCards() const
{
    std::vector<ContactCard> cards = group->cards;
    std::erase_if(cards, [this](const ContactCard &card) { return scan->isReadOnly(card); });
    return cards;
}

int JunkEntry::safety() const
{
    return ShownSafety::of(junk->safety);
}
