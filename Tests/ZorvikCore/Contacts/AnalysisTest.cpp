#include "Support/Testing.h"
#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"
#include "ZorvikCore/Contacts/Analysis/MergePreview.h"
#include "ZorvikCore/Contacts/Analysis/NormalizedName.h"
#include "ZorvikCore/Contacts/Analysis/Phones.h"

#include <random>

namespace {

ContactCard person(const QString &name, const QString &phone = {}, const QString &email = {})
{
    return {.givenName = name,
            .phones = phone.split(',', Qt::SkipEmptyParts),
            .emails = email.split(',', Qt::SkipEmptyParts)};
}

/// Each group as its cards' letters (a, b, c… in the order given), its reasons, and "!" when it is certain.
QStringList groupsOf(std::vector<ContactCard> cards)
{
    for (char16_t letter = u'a'; ContactCard & card : cards)
        card.id = QChar(letter++);
    QStringList groups;
    for (const DuplicateContacts &group : ContactAnalyzer::duplicates(cards)) {
        QString letters;
        for (const ContactCard &card : group.cards)
            letters += card.id;
        groups.append(letters + ": " + group.reasons.join(", ") + (group.isCertain ? "!" : ""));
    }
    return groups;
}

} // namespace

TEST(ContactNames, AreSimilarWhenASlipOfThePenApart)
{
    EXPECT_EQ(NormalizedName("Pérez-Gómez, MARÍA Ñ.").text(), "gomez maria n perez");

    const std::tuple<QString, QString, bool> cases[] = {
        {"Ñúñez", "NUNEZ", true},
        {"Garcia José", "José Garsia", true},
        {"Ana Ruiz", "Ana Ruis", true},
        {"Ana Gil", "Ana Gel", false},
        {"Margarita", "Margarite", false},
        {"Juan Pérez 2", "Juan Pérez 3", false},
        {"Juan Pérez 二", "Juan Pérez 三", false},
        {"Carlos Moreno", "Carlas Morena", false},
        {"Alejandro Rodríguez Sanz", "Alejandra Rodrígues Sanz", true},
        {"Marta Lozano", "Matra Lozano", false},
        {"🙂", "🙂", false},
    };
    for (const auto &[left, right, isSimilar] : cases)
        EXPECT_EQ(NormalizedName(left).isSimilar(NormalizedName(right)), isSimilar) << left.toStdString();
}

TEST(ContactNames, TheQuickRejectionNeverLosesANearMatch)
{
    std::mt19937 random(1);
    const auto letter = [&] { return QChar(u"abcxyzабв"[random() % 9]); };
    for (int round = 0; round < 2000; ++round) {
        QString name = "0 ";
        for (auto length = 6 + random() % 30; length > 0; --length)
            name += letter();
        QString slip = name;
        for (auto edits = random() % 5; edits > 0; --edits)
            slip.replace(qsizetype(3 + random() % (slip.size() - 2)), qsizetype(random() % 2),
                         QString(random() % 2, letter()));

        const qsizetype shorter = std::min(name.size(), slip.size());
        const qsizetype distance = editDistance(name.split("", Qt::SkipEmptyParts), slip.split("", Qt::SkipEmptyParts));
        ASSERT_EQ(NormalizedName(name).isSimilar(NormalizedName(slip)),
                  shorter >= 8 && distance <= std::max(shorter / 10, 1LL))
            << name.toStdString() << " / " << slip.toStdString();
    }
}

TEST(ContactPhones, OneNumberHasOneKeyHoweverItIsWritten)
{
    using namespace ContactAnalyzer;
    EXPECT_EQ(normalizedPhone(" 0034 600 12 34 56"), "+34600123456");
    EXPECT_EQ(normalizedPhone("600.123.456 ext+"), "600123456");
    EXPECT_EQ(phoneKey("+34 (600) 12-34-56"), "00123456");
    EXPECT_EQ(phoneKey("001234567"), "1234567");
    EXPECT_EQ(phoneKey("123456"), std::nullopt);
}

TEST(ContactDuplicates, JoinsByPhoneEmailAndName)
{
    const ContactCard company{.organization = "Acme", .phones = {"600123456"}};
    const std::pair<std::vector<ContactCard>, QStringList> cases[] = {
        {{person("Ana Ruiz", "+34 600 12 34 56"), person("ruiz, ana", "600123456")}, {"ab: Mismo teléfono!"}},
        {{person("Ana Ruiz", "600123456"), person("Pedro Gil", "600123456")}, {}},
        {{person("Ana Ruiz", "600123456"), person("Ana María Ruiz", "600123456")}, {"ab: Mismo teléfono"}},
        {{company, person("Ana Ruiz", "600123456")}, {"ba: Mismo teléfono"}},
        {{company, company}, {"ab: Mismo teléfono!"}},
        {{person("", "", " ANA@x.es"), person("", "", "ana@x.es"), person("", "", "ane@x.es")}, {"ab: Mismo correo!"}},
        {{person("", "112", " "), person("", "112", " ")}, {}},
        {{person("Juan", "600000001"), person("Juan", "600000002")}, {}},
        {{person("Juan"), person("Juan", "600000002")}, {"ba: Nombre parecido"}},
        {{person("María José Pérez", "600000001"), person("Maria Jose Peres", "600000002")}, {"ab: Nombre parecido"}},
        {{person("Ana Ruiz", "600123456", "a@x.es"), person("Ana Ruiz", "600123456", "a@x.es"), person("Ana Ruiz")},
         {"abc: Mismo correo, Mismo teléfono, Nombre parecido!"}},
        {std::vector(6, person("", "600123456,+34600123456")), {"abcdef: Mismo teléfono!"}},
        {std::vector(7, person("", "600123456")), {}},
        {std::vector(301, person("María")), {}},
        {{person("Ana"), person("Ana"), person("eva", "600000001"), person("eva", "600000001"),
          person("Zoe", "600000002"), person("Zoe", "600000002")},
         {"ef: Mismo teléfono!", "cd: Mismo teléfono!", "ab: Nombre parecido"}},
    };
    for (const auto &[cards, groups] : cases)
        EXPECT_EQ(groupsOf(cards), groups);
    EXPECT_THAT(groupsOf(std::vector(300, person("María"))), SizeIs(1));
}

TEST(ContactJunk, TheMoreACardHoldsTheLessSafeItIsToDelete)
{
    const std::vector<ContactCard> cards = {
        {},
        {.hasPhoto = true},
        {.phones = {"112"}},
        {.nickname = "Pepe", .emails = {"p@x.es"}},
        {.familyName = "Gil"},
        {.organization = "Acme", .extras = 1},
    };
    const auto listed = [](const char *name, const char *reason, Safety safety) {
        return FieldsAre(Property(&ContactCard::displayName, name), reason, safety);
    };
    EXPECT_THAT(ContactAnalyzer::junk(cards),
                ElementsAre(listed("Sin nombre", "Ficha vacía", Safety::Safe),
                            listed("Sin nombre", "No tiene nombre", Safety::Review),
                            listed("112", "No tiene nombre", Safety::Review),
                            listed("Gil", "No tiene teléfono ni correo", Safety::Review),
                            listed("Acme", "No tiene teléfono ni correo", Safety::Keep)));
}

TEST(MergePreview, AddsOnlyWhatTheMasterLacks)
{
    const ContactCard master{
        .familyName = "Ruiz", .phones = {"600 12 34 56", "112", "oficina"}, .emails = {"a@x.es", "A@x.es"}};
    const ContactCard others[] = {
        {.givenName = "Ana", .familyName = "Ruis", .phones = {"+34 600123456", "+112", "٦٠٠١٢٣"}, .urls = {"x.es"}},
        {.givenName = "Anna", .emails = {"A@X.ES"}, .addresses = {"Mayor 1"}, .urls = {"X.es"}, .hasPhoto = true},
    };
    QStringList lines;
    for (const MergePreview::Field &field : MergePreview(master, others).fields)
        lines.append((field.isAdded ? "+" : "") + field.title + ' ' + field.value);

    EXPECT_THAT(lines,
                ElementsAre("+Nombre Ana", "Apellido Ruiz", "Teléfono 600 12 34 56", "Teléfono 112", "Teléfono oficina",
                            "+Teléfono +112", "+Teléfono ٦٠٠١٢٣", "Correo a@x.es", "+Dirección Mayor 1", "+Web x.es",
                            "+Foto Se copia de otra ficha"));
}
