#pragma once

#include "ZorvikPlatform/AddressBook.h"
#include "ZorvikPlatform/Linux/ServiceCall.h"

#include <libebook/libebook.h>

/// Between the service's cards and ours.
namespace Cards {

/// A UID is unique only within its book, so a card's id is both.
[[nodiscard]] QString bookOf(const QString &id);
[[nodiscard]] QByteArray uidOf(const QString &id);

[[nodiscard]] Contact read(EContact *card, const QString &book);
[[nodiscard]] EContact *make(const Contact &contact);

/// Mailing lists and the groups of some servers are kept as cards too.
[[nodiscard]] bool isPerson(const Contact &contact);

/// The service keeps a picture in a file that it deletes with the card.
[[nodiscard]] AddressBook::Result<void> embedPictures(Contact &contact);

[[nodiscard]] QStringList categories(const Contact &contact);

} // namespace Cards
