#include "ZorvikCore/Contacts/Local/CardCombination.h"

#include "ZorvikCore/Contacts/Analysis/Phones.h"
#include "ZorvikCore/Contacts/Local/CardFields.h"

#include <set>

namespace {

using namespace CardFields;
using Property = Contact::Property;

constexpr QStringView singleValues[] = {
    u"X-MAIDENNAME",
    u"NICKNAME",
    u"TITLE",
    u"X-PHONETIC-FIRST-NAME",
    u"X-PHONETIC-MIDDLE-NAME",
    u"X-PHONETIC-LAST-NAME",
    u"BDAY",
    u"X-ALTBDAY",
    u"PHOTO",
};

QStringList filled(QStringList parts, const QStringList &from)
{
    parts.resize(std::max(parts.size(), from.size()));
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (parts[i].isEmpty())
            parts[i] = from[i];
    }
    return parts;
}

/// Keeps the property's place and parameters, if the card has it.
void setParts(Contact &contact, const QString &name, const QStringList &parts)
{
    const Property *held = contact.find(name);
    if (held)
        contact.properties[held - contact.properties.data()].parts = parts;
    else
        contact.set({name, parts});
}

QString spelled(const QStringList &name)
{
    QStringList words = {name[Prefix], name[Given], name[Middle], name[Family], name[Suffix]};
    words.removeAll(QString());
    return words.join(u' ');
}

void takeName(Contact &principal, const Contact &other)
{
    const QStringList before = name(principal);
    const QStringList after = filled(before, name(other));
    if (after == before)
        return;
    setParts(principal, "N", after);

    // Other programs show the formatted name, so it follows, unless the user has worded it otherwise.
    const Property *formatted = principal.find(u"FN");
    if (!formatted || spelled(before).isEmpty() || formatted->text() == spelled(before))
        setParts(principal, "FN", {spelled(after)});
}

void takeOrganization(Contact &principal, const Contact &other)
{
    const Property *held = principal.find(u"ORG");
    if (const Property *offered = other.find(u"ORG"))
        setParts(principal, "ORG", filled(held ? held->parts : QStringList(), offered->parts));
}

/// The day, however it is written: "2020-03-07", "20200307", or either with a time.
QString dayOf(const QString &date)
{
    return date.section(u'T', 0, 0).remove(u'-');
}

/// Equal for the entries of which a merge keeps only one. Labels play no part.
std::pair<List, QString> keyOf(List list, const Property &entry)
{
    const auto lowerCased = [list](const QStringList &pieces) { return std::pair(list, pieces.join(u'|').toLower()); };
    switch (list) {
    case List::Phones:
        return {list, ContactAnalyzer::mergeKey(entry.text())};
    case List::Emails:
    case List::Urls:
    case List::Relations:
        return lowerCased({entry.text()});
    case List::Addresses:
        return lowerCased({mailingAddress(entry)});
    case List::SocialProfiles:
        return lowerCased({entry.name, entry.parameter(u"TYPE"), entry.parameter(u"X-USER"), entry.text()});
    case List::InstantMessages:
        return lowerCased({entry.name, entry.parameter(u"X-SERVICE-TYPE"), entry.text()});
    case List::Dates:
        return {list, dayOf(entry.text())};
    }
    std::unreachable();
}

QString unusedGroup(const Contact &contact)
{
    for (int number = 1;; ++number) {
        const QString group = "item" + QString::number(number);
        if (std::ranges::none_of(contact.properties,
                                 [&](const Property &property) { return property.group.toLower() == group; }))
            return group;
    }
}

/// With its custom label, which is a property of its own in the same group.
void copy(Property property, const Contact &from, Contact &to)
{
    const QString group = property.group;
    if (!group.isEmpty())
        property.group = unusedGroup(to);
    to.properties.push_back(property);
    for (const Property &label : from.properties) {
        if (!group.isEmpty() && label.group == group && label.name == u"X-ABLABEL")
            to.properties.emplace_back(label).group = property.group;
    }
}

void takeSingleValues(Contact &principal, const Contact &other)
{
    for (const QStringView name : singleValues) {
        const Property *offered = other.find(name);
        if (!offered || principal.find(name))
            continue;
        std::erase_if(principal.properties, [name](const Property &empty) { return empty.name == name; });
        copy(*offered, other, principal);
    }
}

void uniteLists(Contact &principal, const Contact &other)
{
    std::set<std::pair<List, QString>> keys;
    const auto isNew = [&keys](const Property &entry) {
        const std::optional<List> list = listOf(entry);
        return list && keys.insert(keyOf(*list, entry)).second;
    };
    std::ranges::for_each(principal.properties, isNew);

    for (const Property &entry : other.properties) {
        if (!isNew(entry))
            continue;
        // Some programs show only the first property of a name, so an empty one must not stand before it.
        std::erase_if(principal.properties,
                      [&](const Property &held) { return held.name == entry.name && held.isEmpty(); });
        copy(entry, other, principal);
    }
}

} // namespace

void combine(Contact &principal, std::span<const Contact> others)
{
    for (const Contact &other : others) {
        takeName(principal, other);
        takeOrganization(principal, other);
        takeSingleValues(principal, other);
        uniteLists(principal, other);
    }
}
