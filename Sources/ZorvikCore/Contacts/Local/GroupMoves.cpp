#include "ZorvikCore/Contacts/Local/GroupMoves.h"

using Group = AddressBook::Group;

QStringList GroupMoves::plan(std::span<const Group> groups, const QString &master, const QString &account,
                             const QStringList &others)
{
    const QSet<QString> leaving(others.begin(), others.end());
    QSet<QString> seen;
    QStringList moves;
    for (const Group &source : groups) {
        const QString key = source.name.toLower();
        if (!source.members.intersects(leaving) || seen.contains(key))
            continue;
        seen.insert(key);

        const auto isCandidate = [&](const Group &group) {
            return group.accountID == account && group.name.toLower() == key;
        };
        if (std::ranges::any_of(
                groups, [&](const Group &group) { return isCandidate(group) && group.members.contains(master); }))
            continue;
        const auto candidate = std::ranges::find_if(groups, isCandidate);
        moves.append(candidate == groups.end() ? source.name : candidate->name);
    }
    return moves;
}

QStringList GroupMoves::apply(AddressBook &store, const QStringList &moves, const QString &master)
{
    if (moves.isEmpty())
        return {};
    for (const QString &name : moves) {
        if (const auto found = store.contacts({master}); found && !found->empty())
            std::ignore = store.join(found->front(), name);
    }

    // An account may accept the change and drop the group, so only the members tell.
    QStringList notJoined = moves;
    for (const Group &group : store.groups().value_or(std::vector<Group>())) {
        if (group.members.contains(master))
            notJoined.removeAll(group.name);
    }
    return notJoined;
}
