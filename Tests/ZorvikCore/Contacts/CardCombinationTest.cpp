#include "ZorvikCore/Contacts/Local/CardCombination.h"

#include "Support/Testing.h"
#include "ZorvikCore/Contacts/Local/GroupMoves.h"

namespace {

/// Of lines such as "item1.TEL:112" and "N:Ruiz;Ana", with a comma between them.
Contact contact(const QString &lines)
{
    Contact contact;
    for (const QString &line : lines.split(", ")) {
        const QString name = line.section(':', 0, 0);
        contact.properties.push_back(
            {name.section('.', -1), line.section(':', 1).split(';'), {}, name.section('.', -2, -2)});
    }
    return contact;
}

QString linesOf(const Contact &contact)
{
    QStringList lines;
    for (const Contact::Property &property : contact.properties)
        lines.append((property.group.isEmpty() ? "" : property.group + '.') + property.name + ':' + property.text());
    return lines.join(", ");
}

} // namespace

TEST(CardCombination, FillsWhatIsMissingAndReplacesNothing)
{
    const std::array<QString, 4> cases[] = {
        // The principal, two others, and the result.
        {"FN:Ana, N:;Ana;;;, NICKNAME:", "N:Ruiz;Anna, ORG:Acme, BDAY:1980-01-01",
         "N:Gil, ORG:Otra;Ventas, NICKNAME:Ani, BDAY:1990-01-01",
         "FN:Ana Ruiz, N:Ruiz;Ana;;;, ORG:Acme;Ventas, BDAY:1980-01-01, NICKNAME:Ani"},
        {"FN:Ana Ruiz", "N:Ruiz;Ana", "FN:Ana", "FN:Ana Ruiz"},
        {"FN:Mamá, N:;Ana;;;", "FN:Ana Ruiz", "X-UNKNOWN:1", "FN:Mamá, N:Ruiz;Ana;;;"},
        {"FN:Acme, ORG:Acme", "N:Ruiz;Ana", "FN:Acme, ORG:Acme", "FN:Ana Ruiz, ORG:Acme, N:Ruiz;Ana;;;"},
        {"TEL:600123456, TEL:600 123 456, TEL:casa", "TEL:+34600123456, TEL:oficina",
         "TEL:oficina, TEL:", "TEL:600123456, TEL:600 123 456, TEL:casa, TEL:oficina"},
        {"EMAIL:a@x.es, URL:, X-ABDATE:2020-03-07", "EMAIL:A@X.es, URL:x.es, ANNIVERSARY:20200307",
         "X-SKYPE:ana, X-JABBER:ana", "EMAIL:a@x.es, X-ABDATE:2020-03-07, URL:x.es, X-SKYPE:ana, X-JABBER:ana"},
        {"item1.TEL:112, item1.X-ABLABEL:Urgencias", "item1.TEL:113, item1.X-ABLABEL:Barco", "PHOTO:x",
         "item1.TEL:112, item1.X-ABLABEL:Urgencias, item2.TEL:113, item2.X-ABLABEL:Barco, PHOTO:x"},
    };
    for (const auto &[first, second, third, result] : cases) {
        Contact principal = contact(first);
        combine(principal, std::array{contact(second), contact(third)});
        EXPECT_EQ(linesOf(principal), result);
    }
}

TEST(GroupMoves, ThePrincipalJoinsTheGroupsOfItsOwnAccount)
{
    const AddressBook::Group groups[] = {
        {"Familia", "A", {"other"}},   {"Trabajo", "A", {"other"}}, {"Coro", "A", {"other"}},
        {"Vecinos", "A", {"someone"}}, {"familia", "B", {}},        {"coro", "B", {"someone"}},
        {"CORO", "B", {"principal"}},  {"trabajo", "C", {"other"}},
    };
    EXPECT_THAT(GroupMoves::plan(groups, "principal", "B", {"other"}), ElementsAre("familia", "Trabajo"));
}
