#include "ZorvikCore/Contacts/Local/LocalContactsProvider.h"

#include "Support/DesktopServices.h"
#include "Support/Testing.h"
#include "Support/UnreliableAddressBook.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"
#include "ZorvikPlatform/FileSystem.h"

#include <QUrl>

namespace {

using Authorization = AddressBook::Authorization;

const QByteArray picture = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(3000, '\xf0');
const QString photoLine = "PHOTO;ENCODING=b;TYPE=PNG:" + picture.toBase64();

class LocalContacts : public Test {
protected:
    /// The bytes of the file that the service keeps a card's photo in.
    std::optional<QByteArray> photoOf(const QString &id)
    {
        const QString line = desktop.card(id).filter("PHOTO").value(0);
        return FileSystem::read(QUrl(line.section(':', 1)).toLocalFile().toStdString());
    }

    void refuse(std::string_view operation, int times = std::numeric_limits<int>::max())
    {
        account.refuses = [=](std::string_view asked) mutable { return asked == operation && times-- > 0; };
    }

    static auto logged(const QString &name, const QString &action, const std::optional<QString> &failure = {})
    {
        return FieldsAre(_, _, "Contactos: " + name, 0, action, failure);
    }

    DesktopServices desktop;
    UnreliableAddressBook account;
    DeletionLog log;
    LocalContactsProvider provider{log, [this] { return &account; }};
    const Path backups = Home::path("backups");
};

} // namespace

TEST(LocalContactsAccess, SaysWhatIsMissingWithoutABus)
{
    DeletionLog log;
    LocalContactsProvider provider(log);
    EXPECT_EQ(provider.authorization(), Authorization::NoSession);
    EXPECT_FALSE(provider.contacts());
}

TEST(LocalContactsAccess, SaysWhatIsMissingWithoutTheService)
{
    const DesktopServices desktop(DesktopServices::AddressBookService::Absent);
    DeletionLog log;
    EXPECT_EQ(LocalContactsProvider(log).authorization(), Authorization::NoService);
}

TEST(LocalContactsAccounts, AreKnownByTypeThenByName)
{
    using Type = AddressBook::Container::Type;
    const std::tuple<Type, QString, QString> cases[] = {
        {Type::Exchange, "Gmail", "Outlook / Exchange"},
        {Type::Local, "iCloud", "En mi Mac"},
        {Type::CardDAV, "Google Outlook", "Outlook / Exchange"},
        {Type::CardDAV, "ana@Gmail.com: Contactos", "Google"},
        {Type::CardDAV, "Card", "iCloud"},
        {Type::CardDAV, "My Card Box", "My Card Box"},
        {Type::Unassigned, "", "Otra cuenta"},
    };
    for (const auto &[type, name, badge] : cases)
        EXPECT_EQ(ContactAccount("id", name, LocalContactsProvider::kind(type, name)).badge(), badge);
}

TEST_F(LocalContacts, ReadsThePeopleOfEveryBook)
{
    const QString ana = desktop.addCard(
        desktop.personal, "same",
        "N:Ruiz;Ana;María;;\nNICKNAME:Ani\nORG:Acme;Ventas\nTEL;TYPE=CELL:600 1\nTEL:\nEMAIL:A@x.es\n"
        "ADR:;;Mayor 1;Madrid;;28013;España\nURL:x.es\nBDAY:1980-01-01\nX-SKYPE:ana\nX-EVOLUTION-SPOUSE:\n"
            + photoLine);
    const QString eva = desktop.addCard(desktop.work, "same", "FN:Eva María Gil");
    desktop.addCard(desktop.work, "list", "FN:Coro\nX-EVOLUTION-LIST:TRUE\nEMAIL:A@x.es");

    EXPECT_EQ(provider.authorization(), Authorization::Authorized);
    EXPECT_THAT(provider.accounts().value(),
                ElementsAre(FieldsAre(desktop.personal, _, ContactAccount::Kind::Local),
                            FieldsAre(desktop.work, "Work", ContactAccount::Kind::Local)));
    EXPECT_THAT(provider.contacts().value(),
                ElementsAre(ContactCard{ana,
                                        desktop.personal,
                                        "Ana",
                                        "Ruiz",
                                        "Ani",
                                        "Acme",
                                        {"600 1"},
                                        {"A@x.es"},
                                        {"Mayor 1, 28013 Madrid, España"},
                                        {"x.es"},
                                        true,
                                        2},
                            AllOf(Field(&ContactCard::id, eva), Property(&ContactCard::personName, "Eva María Gil"))));

    refuse("contactsIn");
    EXPECT_EQ(provider.contacts(), std::unexpected("Sin conexión"));
}

TEST_F(LocalContacts, ANoteIsSomethingThatACardHolds)
{
    const QString empty = desktop.addCard(desktop.personal, "empty", "");
    const QString birthday = desktop.addCard(desktop.personal, "birthday", "BDAY:1980-01-01");
    const QString note = desktop.addCard(desktop.personal, "note", "NOTE:Llamar en mayo");
    const auto listed = [](const QString &id, const char *reason, Safety safety) {
        return FieldsAre(Field(&ContactCard::id, id), reason, safety);
    };
    EXPECT_THAT(ContactAnalyzer::junk(provider.contacts().value()),
                UnorderedElementsAre(listed(empty, "Ficha vacía", Safety::Safe),
                                     listed(birthday, "No tiene nombre", Safety::Review),
                                     listed(note, "No tiene nombre", Safety::Review)));
}

TEST_F(LocalContacts, AMergeAcrossBooksKeepsEverythingAndItsBackupHoldsTheOriginals)
{
    const QString principal = desktop.addCard(
        desktop.personal, "a", "FN:Ana\nN:;Ana;;;\nTEL:600123456\nNOTE:mía\nCATEGORIES:Coro\nX-PET;KIND=dog:Rex");
    desktop.addCard(desktop.personal, "b", "FN:Luis\nCATEGORIES:familia");
    const QString other =
        desktop.addCard(desktop.work, "a",
                        "FN:Ana Ruiz\nN:Ruiz;Ana;;;\nTEL:+34600123456\nTEL;TYPE=WORK:911111111\nNOTE:BEGIN:VCARD\n"
                        "ADR;TYPE=HOME:;;Mayor 1\\, 2º;Madrid;;;\nCATEGORIES:Familia,Trabajo\\, viejo\n"
                            + photoLine);

    const auto merged = provider.merge(principal, {other}, {}, backups);
    ASSERT_TRUE(merged) << merged.error().text.toStdString();
    EXPECT_THAT(merged->groupsNotMoved, IsEmpty());
    EXPECT_THAT(desktop.card(other), IsEmpty());
    EXPECT_THAT(desktop.card(principal),
                IsSupersetOf({"FN:Ana Ruiz", "N:Ruiz;Ana;;;", "TEL:600123456", "TEL;TYPE=WORK:911111111", "NOTE:mía",
                              "X-PET;KIND=dog:Rex", "ADR;TYPE=HOME:;;Mayor 1\\, 2º;Madrid;;;",
                              "CATEGORIES:Coro,familia,Trabajo\\, viejo"}));
    EXPECT_EQ(photoOf(principal), picture);
    EXPECT_THAT(log.entries(),
                ElementsAre(logged("Ana Ruiz", "Combinado (copia en " + displayName(merged->backup) + ")")));

    EXPECT_EQ(Home::shell(R"(cat backups/*.vcf | python3 -c 'import sys, vobject
for card in vobject.readComponents(sys.stdin.read()):
    print(card.fn.value, len(card.tel_list), card.note.value, card.photo.value.hex() if "photo" in card.contents else "-")
')"),
              "Ana 1 mía -\nAna Ruiz 2 BEGIN:VCARD " + picture.toHex() + '\n');
}

TEST_F(LocalContacts, NothingChangesWithoutABackupOrAfterACardHasGone)
{
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana");
    const QString other = desktop.addCard(desktop.work, "b", "FN:Ana\nTEL:112");
    const QStringList before = desktop.card(ana) + desktop.card(other);

    EXPECT_EQ(provider.remove({ana, "work/gone"}, {}, backups),
              std::unexpected("Alguna ficha cambió. Vuelve a buscar."));
    EXPECT_TRUE(FileSystem::isMissing(backups));

    Home::lock(Home::folder(backups));
    EXPECT_EQ(provider.remove({ana}, {}, backups), std::unexpected("Permission denied"));
    EXPECT_EQ(provider.merge(ana, {other}, {}, backups).error().text, "Permission denied");
    EXPECT_FALSE(provider.reformatPhones({{other, {{"112", "113"}}}}, backups));
    EXPECT_EQ(desktop.card(ana) + desktop.card(other), before);
    EXPECT_THAT(log.entries(), IsEmpty());
}

TEST_F(LocalContacts, ADeletionIsTriedTwice)
{
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana");
    account.error.code = AddressBook::stillSyncing;
    refuse("remove", 2);
    EXPECT_THAT(provider.remove({ana}, {}, backups).error().toStdString(),
                HasSubstr("espera a que termine de sincronizar"));
    EXPECT_THAT(desktop.card(ana), Not(IsEmpty()));

    refuse("remove", 1);
    const Path backup = provider.remove({ana}, {{ana, "nota"}}, backups).value();
    EXPECT_THAT(desktop.card(ana), IsEmpty());
    EXPECT_THAT(Home::read(backup).toStdString(), HasSubstr("\r\nNOTE:nota\r\n"));
    EXPECT_THAT(log.entries(),
                ElementsAre(logged("Ana", "Contacto borrado", "Sin conexión"),
                            logged("Ana", "Contacto borrado (copia en " + displayName(backup) + ")")));
}

TEST_F(LocalContacts, AMergeThatFailsSaysWhetherThePrincipalChanged)
{
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana");
    const QString other = desktop.addCard(desktop.work, "b", "FN:Ana\nTEL:112\nCATEGORIES:Coro");
    for (const char *operation : {"groups", "update"}) {
        refuse(operation);
        EXPECT_THAT(provider.merge(ana, {other}, {}, backups).error(), FieldsAre("Sin conexión", false));
        EXPECT_THAT(desktop.card(ana), Not(Contains("TEL:112")));
    }

    refuse("remove");
    EXPECT_THAT(
        provider.merge(ana, {other}, {}, backups).error(),
        FieldsAre("Los datos se juntaron en la ficha principal, pero no se pudieron borrar las repetidas. Sin conexión",
                  true));
    EXPECT_THAT(desktop.card(ana), Contains("TEL:112"));
    EXPECT_THAT(desktop.card(other), Not(IsEmpty()));
    EXPECT_THAT(log.entries(), AllOf(SizeIs(2), Each(Field(&DeletionLog::Entry::failure, "Sin conexión"))));
}

TEST_F(LocalContacts, AnEditMadeAfterTheBackupIsNotOverwritten)
{
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana");
    const QString other = desktop.addCard(desktop.work, "b", "FN:Ana\nTEL:112");
    account.refuses = [&](std::string_view operation) {
        return operation == "groups" && !ContactNotes::write("nueva", ana);
    };
    EXPECT_TRUE(provider.merge(ana, {other}, {}, backups));
    EXPECT_THAT(desktop.card(ana), IsSupersetOf({"NOTE:nueva", "TEL:112"}));
}

TEST_F(LocalContacts, ABookThatFailsUndoesTheDeletionsInTheOthers)
{
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana\n" + photoLine);
    std::vector<Contact> cards = account.contacts({ana}).value();
    cards.push_back({.id = "work/gone", .containerID = desktop.work});

    EXPECT_FALSE(account.remove(cards));
    EXPECT_THAT(desktop.card(ana), Contains("FN:Ana"));
    EXPECT_EQ(photoOf(ana), picture);
}

TEST_F(LocalContacts, APictureIsReadOnlyFromTheServicesOwnFiles)
{
    const QUrl secret = QUrl::fromLocalFile(QString::fromStdString(Home::write("key.png", "\x89PNG secret").native()));
    const QString ana = desktop.addCard(desktop.personal, "a", "FN:Ana\n" + photoLine);
    const QString eva = desktop.addCard(desktop.personal, "e", "FN:Eva\nPHOTO;VALUE=uri:" + secret.toString());

    const std::vector<Contact> cards = account.contacts({ana, eva}).value();
    ASSERT_THAT(cards, SizeIs(2));
    EXPECT_EQ(cards[0].find(u"PHOTO")->text(), picture.toBase64());
    EXPECT_EQ(cards[1].find(u"PHOTO")->text(), secret.toString());
}

TEST_F(LocalContacts, RewritesOnlyThePhonesThatMatchExactly)
{
    const QString ana =
        desktop.addCard(desktop.personal, "a", "FN:Ana\nTEL;TYPE=CELL:600123456\nTEL:600 123 456\n" + photoLine);
    EXPECT_TRUE(provider.reformatPhones({{ana, {{"600123456", "+34 600 12 34 56"}}}}, backups));
    EXPECT_THAT(desktop.card(ana), IsSupersetOf({"TEL;TYPE=CELL:+34 600 12 34 56", "TEL:600 123 456"}));
    EXPECT_EQ(photoOf(ana), picture);
    EXPECT_THAT(Home::read(provider.backUp({ana}, backups).value()).toStdString(), HasSubstr("+34 600 12 34 56"));
}
