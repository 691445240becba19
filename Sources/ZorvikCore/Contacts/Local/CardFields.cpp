#include "ZorvikCore/Contacts/Local/CardFields.h"

#include <QHash>

namespace CardFields {
namespace {

using enum List;

const QHash<QString, List> &lists()
{
    static const QHash<QString, List> byName = {
        {"TEL", Phones},
        {"EMAIL", Emails},
        {"URL", Urls},
        {"X-EVOLUTION-BLOG-URL", Urls},
        {"ADR", Addresses},
        {"X-SOCIALPROFILE", SocialProfiles},
        {"X-TWITTER", SocialProfiles},
        {"IMPP", InstantMessages},
        {"X-AIM", InstantMessages},
        {"X-GADUGADU", InstantMessages},
        {"X-GOOGLE-TALK", InstantMessages},
        {"X-GROUPWISE", InstantMessages},
        {"X-ICQ", InstantMessages},
        {"X-JABBER", InstantMessages},
        {"X-MATRIX", InstantMessages},
        {"X-MSN", InstantMessages},
        {"X-SIP", InstantMessages},
        {"X-SKYPE", InstantMessages},
        {"X-YAHOO", InstantMessages},
        {"RELATED", Relations},
        {"X-ABRELATEDNAMES", Relations},
        {"X-EVOLUTION-ASSISTANT", Relations},
        {"X-EVOLUTION-MANAGER", Relations},
        {"X-EVOLUTION-SPOUSE", Relations},
        {"ANNIVERSARY", Dates},
        {"X-ABDATE", Dates},
        {"X-EVOLUTION-ANNIVERSARY", Dates},
    };
    return byName;
}

/// A vCard must have a formatted name, so a card of no person repeats something else of its own there.
bool isStandIn(const QString &formattedName, const Contact &contact)
{
    static const QStringList sources = {"ORG", "NICKNAME", "TEL", "EMAIL"};
    return std::ranges::any_of(contact.properties, [&](const Contact::Property &property) {
        return sources.contains(property.name) && property.parts.value(0) == formattedName;
    });
}

QString joined(QStringList texts, QChar separator)
{
    texts.removeAll(QString());
    return texts.join(separator);
}

} // namespace

std::optional<List> listOf(const Contact::Property &property)
{
    const auto found = lists().constFind(property.name);
    return found == lists().cend() || property.isEmpty() ? std::nullopt : std::optional(*found);
}

QStringList name(const Contact &contact)
{
    const Contact::Property *structured = contact.find(u"N");
    QStringList parts = structured ? structured->parts : QStringList();
    parts.resize(std::max<qsizetype>(parts.size(), NamePartCount));

    const Contact::Property *formatted = contact.find(u"FN");
    if (structured || !formatted || isStandIn(formatted->text(), contact))
        return parts;
    const QString text = formatted->text();
    const qsizetype space = text.lastIndexOf(u' ');
    const bool isDivided = space > 0 && space < text.size() - 1;
    parts[Given] = isDivided ? text.first(space) : text;
    parts[Family] = isDivided ? text.sliced(space + 1) : QString();
    return parts;
}

QString mailingAddress(const Contact::Property &address)
{
    enum { Box, Extended, Street, City, Region, PostalCode, Country };
    const auto part = [&](int index) { return address.parts.value(index); };
    const QString place = joined({part(PostalCode), part(City), part(Region)}, u' ');
    return joined({part(Street), part(Extended), part(Box), place, part(Country)}, u'\n');
}

std::optional<QByteArray> imageData(const Contact &contact)
{
    const Contact::Property *photo = contact.find(u"PHOTO");
    if (!photo || photo->parameter(u"ENCODING").isEmpty())
        return std::nullopt;
    return QByteArray::fromBase64(photo->text().toLatin1());
}

ContactCard card(const Contact &contact)
{
    const QStringList parts = name(contact);
    const Contact::Property *nickname = contact.find(u"NICKNAME");
    const Contact::Property *organization = contact.find(u"ORG");
    ContactCard card{.id = contact.id,
                     .accountID = contact.containerID,
                     .givenName = parts[Given],
                     .familyName = parts[Family],
                     .nickname = nickname ? nickname->text() : QString(),
                     .organization = organization ? organization->parts.first() : QString(),
                     .hasPhoto = contact.find(u"PHOTO") != nullptr,
                     // A note is read and written here, so a card that holds only one is not empty.
                     .extras = (contact.find(u"BDAY") ? 1 : 0) + (contact.find(u"NOTE") ? 1 : 0)};
    for (const Contact::Property &property : contact.properties) {
        const std::optional<List> list = listOf(property);
        if (list == Phones)
            card.phones.append(property.text());
        else if (list == Emails)
            card.emails.append(property.text());
        else if (list == Urls)
            card.urls.append(property.text());
        else if (list == Addresses)
            card.addresses.append(mailingAddress(property).replace(u'\n', ", "));
        else if (list)
            ++card.extras;
    }
    return card;
}

} // namespace CardFields
