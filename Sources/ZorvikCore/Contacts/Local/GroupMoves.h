#pragma once

#include "ZorvikPlatform/AddressBook.h"

/// Carrying the groups of merged cards over to the principal one, which only ever joins groups of its own account.
namespace GroupMoves {

/// The names of the groups to join, as the principal's account spells them where it has them already.
[[nodiscard]] QStringList plan(std::span<const AddressBook::Group> groups, const QString &master,
                               const QString &account, const QStringList &others);

/// Gives the names of those that the card is not in afterwards, whatever the account answered.
[[nodiscard]] QStringList apply(AddressBook &store, const QStringList &moves, const QString &master);

} // namespace GroupMoves
