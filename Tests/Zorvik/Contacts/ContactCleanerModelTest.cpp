#include "Zorvik/Contacts/ContactCleanerModel.h"

#include "../Stage.h"
#include "Support/DesktopServices.h"
#include "Support/LoopbackProvider.h"
#include "Support/Testing.h"
#include "Support/UnreliableAddressBook.h"

#include <QJsonDocument>
#include <QSemaphore>

namespace {

void finish(const QmlTask &task)
{
    ASSERT_TRUE(eventually([&] { return task.isReady(); }, 120s));
}

Stage pageOf(ContactCleanerModel &model)
{
    return {"Contacts/ContactsView.qml", {{"model", QVariant::fromValue(&model)}}};
}

class ContactsScreen : public Test {
protected:
    ContactsScreen() { desktop.startKeyring(); }

    QString add(const QString &uid, const QString &lines) { return desktop.addCard(desktop.personal, uid, lines); }
    void vanish(const QString &id) { ASSERT_TRUE(account.remove(account.contacts({id}).value())); }

    void refuse(std::string_view operation)
    {
        account.refuses = [operation](std::string_view asked) { return asked == operation; };
    }

    void scanAndReview()
    {
        finish(model.scan());
        ASSERT_EQ(model.duplicates()->count(), 1);
        model.review(model.duplicates()->rows().front().id);
    }

    void connectOutlook(const QByteArray &contacts)
    {
        provider.pages["/v1.0/me/contacts?$top=500"] =
            QJsonDocument::fromJson(R"({"value": [)" + contacts + "]}").object();
        QObject::connect(&sheet, &ConnectModel::pageRequested, [this](const QUrl &page) { provider.consent(page); });
        sheet.open(DirectAccount::Microsoft);
        sheet.setProperty("clientID", QString(" ") + LoopbackProvider::clientID + '\n');
        finish(sheet.signIn());
    }

    std::string message() const { return model.message().toStdString(); }

    DesktopServices desktop;
    UnreliableAddressBook account;
    LoopbackProvider provider;
    DirectAccountAuth auth{provider.providers()};
    ContactCleanerModel model{nullptr, [this] { return &account; }, auth};
    MergeModel &merging = *model.merging;
    JunkContactsModel &junk = *model.junk;
    ConnectModel &sheet = *model.directAccounts->setting;
};

} // namespace

TEST_F(ContactsScreen, MergesTheChosenCardsOnceWithTheirNotes)
{
    const QString fullest = add("a", "FN:Ana Ruiz\nTEL:600123456\nEMAIL:a@x.es\nNOTE:uno");
    const QString chosen = add("b", "FN:Ana Ruiz\nTEL:600123456\nNOTE:dos");
    const QString spared = add("c", "FN:Ana Ruiz\nURL:x.es");
    scanAndReview();
    merging.setMaster(chosen);
    merging.setIncluded(spared, false);
    merging.setIncluded(fullest, false);
    EXPECT_FALSE(merging.canMerge());
    merging.setIncluded(fullest, true);
    EXPECT_THAT(merging.preview()->rows().back().field, FieldsAre("Correo", "a@x.es", true));

    const QmlTask firstClick = merging.run(false);
    finish(merging.run(false));
    finish(firstClick);
    EXPECT_THAT(message(), MatchesRegex("Fichas combinadas. Copia de seguridad: contactos_[-_0-9]{19}.vcf"));
    EXPECT_THAT(desktop.card(chosen), IsSupersetOf({"EMAIL:a@x.es", "NOTE:dos\\n\\nuno"}));
    EXPECT_THAT(desktop.card(spared), Not(IsEmpty()));
    EXPECT_EQ(model.summary(), "2 fichas en En mi Mac, En mi Mac");
    EXPECT_FALSE(merging.isOpen() || model.isWorking());
}

TEST_F(ContactsScreen, NoWarningAboutAMergeIsLost)
{
    const QString principal = add("a", "FN:Ana Ruiz\nTEL:600123456");
    add("b", "FN:Ana Ruiz\nNOTE:dos\nCATEGORIES:Coro");
    scanAndReview();
    account.refuses = [&](std::string_view operation) {
        if (operation == "remove")
            EXPECT_TRUE(AddressBook::system()->remove(AddressBook::system()->contacts({principal}).value()));
        return operation == "join" || operation == "containers";
    };
    finish(merging.run(false));
    const std::string outcome = "Fichas combinadas, pero no se pudo copiar una nota. Está en contactos_.*.vcf. "
                                "Fichas combinadas, pero su cuenta no dejó añadirla a estos grupos: Coro.";
    EXPECT_THAT(message(), MatchesRegex(outcome + " No se pudieron leer los contactos: Sin conexión"));
    EXPECT_EQ(model.duplicates()->count(), 1);

    refuse("nothing");
    finish(model.scan());
    EXPECT_THAT(message(), MatchesRegex(outcome));
}

TEST_F(ContactsScreen, AMergeThatFailsSaysTrulyWhatChanged)
{
    add("a", "FN:Ana Ruiz\nTEL:600123456\nURL:x.es");
    add("b", "FN:Ana Ruiz\nEMAIL:a@x.es");
    scanAndReview();
    refuse("update");
    finish(merging.run(false));
    EXPECT_EQ(message(), "No se combinó nada: Sin conexión");

    scanAndReview();
    refuse("remove");
    finish(merging.run(false));
    EXPECT_THAT(message(), StartsWith("Los datos se juntaron en la ficha principal"));
    EXPECT_EQ(model.duplicates()->rows().front().reasons(), "Mismo correo");
}

TEST_F(ContactsScreen, TheSheetDeletesSingleCardsUntilOneIsLeft)
{
    const QString first = add("a", "FN:Ana Ruiz\nTEL:600123456");
    const QString second = add("b", "FN:Ana Ruiz");
    const QString third = add("c", "FN:Ana Ruiz");
    const auto deleteCard = [&](const QString &id) {
        merging.askToDelete(id);
        finish(merging.confirmDeletion());
    };
    scanAndReview();

    refuse("remove");
    deleteCard(first);
    EXPECT_THAT(merging.deletionMessage().toStdString(), StartsWith("Ficha de En mi Mac (600123456). Se borra"));
    EXPECT_EQ(merging.failure(), "No se borró nada: Sin conexión");

    refuse("nothing");
    deleteCard(first);
    EXPECT_EQ(merging.failure(), "");
    EXPECT_THAT(merging.cards()->rows(),
                ElementsAre(FieldsAre(second, _, true, true), FieldsAre(third, _, false, true)));

    deleteCard(third);
    EXPECT_THAT(message(), StartsWith("Se borró Ana Ruiz. Copia de seguridad: "));
    EXPECT_FALSE(merging.isOpen());
    EXPECT_THAT(desktop.card(second), Not(IsEmpty()));
}

TEST_F(ContactsScreen, UnreadableNotesChangeNothingAndBringTheOfferToGoOn)
{
    const QString first = add("a", "FN:Ana Ruiz");
    const QString gone = add("b", "FN:Ana Ruiz");
    scanAndReview();
    vanish(gone);

    finish(merging.run(false));
    EXPECT_TRUE(merging.isOpen() && merging.notesFailed());
    EXPECT_THAT(message(), StartsWith("No pudimos leer las notas: "));
    merging.askToDelete(gone);
    finish(merging.confirmDeletion());
    EXPECT_EQ(merging.question(), MergeModel::DeleteWithoutNote);
    merging.close();

    junk.setMarked(first, true);
    junk.setMarked(gone, true);
    junk.askToDelete();
    finish(junk.confirm());
    EXPECT_EQ(junk.question(), JunkContactsModel::DeleteWithoutNotes);
    EXPECT_THAT(desktop.card(first), Not(IsEmpty()));

    add("b", "FN:Ana Ruiz");
    finish(junk.confirm());
    EXPECT_THAT(message(), StartsWith("2 fichas borradas. "));
}

TEST_F(ContactsScreen, DeletesWhatWasConfirmedAndNeverACardOfADirectAccount)
{
    const QString empty = add("a", "NOTE:");
    const QString named = add("b", "FN:Ana Ruiz");
    connectOutlook(R"({"id": "blank"}, {"id": "ana", "givenName": "Ana", "surname": "Ruiz"})");
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_EQ(model.summary(), "4 fichas en En mi Mac, En mi Mac, Outlook / Exchange");
    EXPECT_FALSE(model.duplicates()->rows().at(0).canMerge());

    junk.setMarked(named, true);
    junk.selectRecommended();
    junk.setMarked("ana", true);
    EXPECT_THAT(junk.selectedJunk(), ElementsAre(empty));

    junk.askToDelete();
    junk.setMarked(named, true);
    finish(junk.confirm());
    EXPECT_THAT(desktop.card(empty), IsEmpty());
    EXPECT_THAT(desktop.card(named), Not(IsEmpty()));
    EXPECT_EQ(junk.selectedCount(), 0);
}

TEST_F(ContactsScreen, ADirectAccountThatFailsIsLeftOutWithAWarning)
{
    connectOutlook(R"({"id": "1"})");
    provider.pages.clear();
    ContactCleanerModel restarted(nullptr, AddressBook::system, auth);
    finish(restarted.scan());
    EXPECT_EQ(restarted.message(), "⚠️ No se pudo leer Outlook: El servidor rechazó la petición");
    EXPECT_EQ(restarted.summary(), "0 fichas en En mi Mac, En mi Mac");

    finish(restarted.directAccounts->disconnectAccount(int(DirectAccount::Microsoft)));
    EXPECT_EQ(restarted.message(), "");
    EXPECT_THAT(restarted.directAccounts->connected(), IsEmpty());
}

TEST_F(ContactsScreen, AnAccountStaysConnectedWhenItsSecretCannotBeDeleted)
{
    connectOutlook("");
    desktop.lockKeyring();
    finish(model.directAccounts->disconnectAccount(int(DirectAccount::Microsoft)));
    EXPECT_THAT(model.directAccounts->connected(), SizeIs(1));
    EXPECT_THAT(model.directAccounts->keyringProblem().toStdString(), StartsWith("No se pudo borrar del Llavero"));
}

TEST_F(ContactsScreen, ASignInThatFailsKeepsWhatWasTypedAndOneThatIsCancelledSaysNothing)
{
    sheet.open(DirectAccount::Google);
    sheet.setProperty("clientID", "unknown");
    sheet.setProperty("clientSecret", " ");
    EXPECT_FALSE(sheet.canSignIn());
    sheet.setProperty("clientSecret", "x");

    QObject::connect(
        &sheet, &ConnectModel::pageRequested, &sheet, [this](const QUrl &page) { provider.consent(page); },
        Qt::SingleShotConnection);
    finish(sheet.signIn());
    EXPECT_EQ(sheet.failure(), "Bad credentials");
    EXPECT_TRUE(sheet.canSignIn());

    const QmlTask waiting = sheet.signIn();
    sheet.close();
    finish(waiting);
    EXPECT_EQ(sheet.failure(), "");
    EXPECT_EQ(sheet.property("clientSecret"), "");
    EXPECT_FALSE(model.hasScanned());
}

TEST_F(ContactsScreen, TheSecretIsNeverToldToAssistiveTechnology)
{
    const Stage stage = pageOf(model);
    // The page asks for access to the address book as it opens; the answer comes before the test lets it go.
    ASSERT_TRUE(eventually([&] { return model.status() != ContactCleanerModel::Unknown; }));
    sheet.open(DirectAccount::Google);
    ASSERT_TRUE(stage.shows("Secreto de cliente"));
    sheet.setProperty("clientSecret", "s3cr3t");
    EXPECT_TRUE(eventually([&] { return stage.readable().contains("●●●●●●"); }));
    const QStringList read = stage.readable();
    // The instructions hold a 3 too, but never beside a letter; only the field is read letter by letter.
    const auto isClear = [](const QString &text) {
        return (text.size() == 1 && text != "●")
            || std::ranges::any_of(QStringList{"s3", "3c", "r3", "3t"},
                                   [&](const QString &pair) { return text.contains(pair); });
    };
    EXPECT_FALSE(std::ranges::any_of(read, isClear)) << PrintToString(read.join(" | "));
}

TEST_F(ContactsScreen, AnOlderScanNeverOverwritesANewerOne)
{
    provider.tokenLifetime = 0;
    connectOutlook(R"({"id": "1"})");
    QSemaphore hasAsked;
    QSemaphore mayAnswer;
    provider.beforeGranting = [&] {
        hasAsked.release();
        mayAnswer.acquire();
    };
    const QmlTask older = model.scan();
    ASSERT_TRUE(eventually([&] { return hasAsked.available() > 0; }, 120s));

    add("a", "FN:Ana");
    finish(model.directAccounts->disconnectAccount(int(DirectAccount::Microsoft)));
    EXPECT_FALSE(model.isWorking());
    mayAnswer.release();
    finish(older);
    EXPECT_EQ(model.summary(), "1 fichas en En mi Mac, En mi Mac");
    EXPECT_EQ(message(), "");
}

TEST_F(ContactsScreen, TheViewOffersToMergeWithoutTheNotes)
{
    const QString kept = add("a", "FN:Ana Ruiz\nTEL:600123456");
    const QString gone = add("b", "FN:Ana Ruiz");
    const Stage stage = pageOf(model);
    stage.press("Revisar mis contactos");
    stage.press("Revisar y combinar…");
    vanish(gone);
    stage.press("Guardar copia y combinar");
    ASSERT_TRUE(stage.shows("Combinar sin las notas"));

    add("b", "FN:Ana Ruiz\nURL:x.es");
    stage.press("Combinar sin las notas");
    EXPECT_TRUE(stage.shows("No hay contactos repetidos"));
    EXPECT_THAT(desktop.card(kept), Contains("URL:x.es"));
}

TEST(ContactsView, SaysWhatIsMissingAndTakesAccessUpWithoutARestart)
{
    ContactCleanerModel model;
    const Stage stage = pageOf(model);
    EXPECT_TRUE(stage.shows("Zorvik no pudo conectar con la sesión del escritorio (D-Bus)."));
    EXPECT_THAT(stage.texts(), AllOf(Contains("Abrir Ajustes"), Not(Contains("Permitir acceso"))));

    const DesktopServices desktop;
    stage.press("Comprobar de nuevo");
    EXPECT_TRUE(stage.shows("Revisar mis contactos"));
    EXPECT_TRUE(stage.shows("Este equipo no tiene un Llavero donde guardar las claves de una conexión directa."));
}
