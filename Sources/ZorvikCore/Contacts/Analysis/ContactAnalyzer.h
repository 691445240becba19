#pragma once

#include "ZorvikCore/Cleaning/Safety.h"
#include "ZorvikCore/Contacts/ContactCard.h"

#include <span>

/// Two or more cards that look like the same person.
struct DuplicateContacts {
    std::vector<ContactCard> cards; ///< The fullest first.
    QStringList reasons;
    bool isCertain = false;

    /// The same for the same cards, in whatever order.
    [[nodiscard]] QString id() const;

    bool operator==(const DuplicateContacts &) const = default;
};

/// A card that lacks a name, or any way of reaching its person.
struct JunkContact {
    ContactCard card;
    QString reason;
    Safety safety = Safety::Review;

    bool operator==(const JunkContact &) const = default;
};

/// Judges cards by their texts alone.
namespace ContactAnalyzer {

/// The certain groups first, then by name.
[[nodiscard]] std::vector<DuplicateContacts> duplicates(std::span<const ContactCard> cards);

/// In the order given.
[[nodiscard]] std::vector<JunkContact> junk(std::span<const ContactCard> cards);

} // namespace ContactAnalyzer
