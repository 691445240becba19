#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/History/LogModel.h"
#include "Zorvik/Junk/FilePreview.h"
#include "Zorvik/Junk/JunkModel.h"
#include "Zorvik/Junk/LargeFilesModel.h"
#include "Zorvik/Junk/ProjectsModel.h"
#include "ZorvikCore/Disk/FileDates.h"

#include <QSignalSpy>

namespace {

QStringList visible(FileListModel *list)
{
    QStringList shown;
    for (const ItemEntry &row : list->rows()->rows())
        shown << row.item->name();
    return shown;
}

} // namespace

TEST(JunkModel, AnotherLogAgeStartsAFreshListEvenDuringAScan)
{
    Home::age(Home::file("Library/Logs/month.log"), days(40));
    Home::age(Home::file("Library/Logs/year.log", 2), days(400));
    JunkModel junk;
    const Stage stage("Junk/JunkView.qml", {{"model", QVariant::fromValue(&junk)}, {"openPermissions", 0}});
    stage.press("Registros");
    stage.press("Buscar ahora");

    junk.setLogDays(90);
    EXPECT_TRUE(stage.shows("90 días"));
    stage.press("Buscar ahora");
    EXPECT_TRUE(stage.shows("year.log"));
    EXPECT_THAT(visible(junk.logs()), ElementsAre("year.log"));
}

TEST(JunkModel, TheTrashBarAndTheDeveloperSwitch)
{
    JunkModel junk;
    const Stage stage("Junk/JunkView.qml", {{"model", QVariant::fromValue(&junk)}, {"openPermissions", 0}});
    stage.press("Descargas y Papelera");
    EXPECT_TRUE(stage.shows("Tu Papelera ocupa 0 KB."));

    stage.press("Desarrollo");
    EXPECT_TRUE(stage.shows("Desactivado"));
    stage.press("Incluir cachés de desarrollo (Xcode, simuladores, npm, pip, Homebrew)");
    EXPECT_TRUE(JunkModel().developerEnabled());

    Home::lock(Home::folder(".local/share/Trash/files"));
    stage.press("Descargas y Papelera");
    EXPECT_TRUE(stage.shows("Dar permiso"));
}

TEST(LargeFilesModel, EachChoiceNarrowsTheListAndClearsTheMarks)
{
    Home::shell(
        "mkdir Movies; fallocate -l 101MB Movies/new.mov; fallocate -l 102MB Movies/old.mov; "
        "fallocate -l 103MB Movies/old.zip; fallocate -l 99MB Movies/small.mov; touch -d '200 days ago' Movies/old.*");
    LargeFilesModel model;
    QCoro::waitFor(model.list->scan());
    EXPECT_THAT(visible(model.list), ElementsAre("old.zip", "old.mov", "new.mov"));

    model.list->selectAll();
    model.setKind(int(FileKind::Videos));
    EXPECT_EQ(model.list->selectedCount(), 0);
    model.setMinimumAgeDays(180);
    EXPECT_THAT(visible(model.list), ElementsAre("old.mov"));
    model.setMinimumSize(500'000'000);
    EXPECT_THAT(visible(model.list), IsEmpty());
}

TEST(ProjectsModel, EveryActionOfTheFolderBarMakesANewListWhichKeepsTheAgeChoice)
{
    for (const char *file : {"busy/package.json", "busy/node_modules/a", "idle/Cargo.toml", "idle/target/a"})
        Home::file(Path("code") / file);
    Home::age("code/idle", days(31));

    ProjectsModel model;
    model.setMinimumDays(30);
    model.chosen->add(Home::path("code"));
    QCoro::waitFor(model.list()->scan());
    EXPECT_THAT(visible(model.list()), ElementsAre("target"));

    const Stage stage("Junk/ProjectsView.qml", {{"model", QVariant::fromValue(&model)}});
    ASSERT_TRUE(stage.shows("target"));
    cancelFilePanel([&] { stage.press("Elegir carpeta…"); });
    EXPECT_TRUE(stage.shows("Buscar ahora"));
    EXPECT_FALSE(model.list()->hasScanned());
    QCoro::waitFor(model.list()->scan());
    EXPECT_THAT(visible(model.list()), ElementsAre("target"));
}

TEST(ChosenFolders, ASuggestionMeansTheDesktopsOwnFolder)
{
    Home::write(".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n");
    const Path downloads = Home::folder("Descargas");
    ChosenFolders chosen("folders", nullptr);
    const Stage stage(
        "Junk/FolderBar.qml",
        {{"chosen", QVariant::fromValue(&chosen)}, {"suggestions", QStringList{"Downloads", "Documents"}}});

    stage.press("+ Downloads");
    EXPECT_THAT(chosen.folders(), ElementsAre(downloads));
    EXPECT_TRUE(stage.shows("+ Documents"));
    EXPECT_THAT(stage.texts(), Not(Contains("+ Downloads")));
    stage.press("Quitar");
    EXPECT_TRUE(stage.shows("+ Downloads"));
}

TEST(ChosenFolders, OffersEverySuggestionNotChosenAndOneThatIsNotThereAddsNothing)
{
    Home::folder("Downloads");
    ChosenFolders chosen("folders", nullptr);
    const Stage stage(
        "Junk/FolderBar.qml",
        {{"chosen", QVariant::fromValue(&chosen)}, {"suggestions", QStringList{"Downloads", "Documents", "Desktop"}}});
    const QStringList everyButton{"+ Downloads", "+ Documents", "+ Desktop", "Elegir carpeta…"};
    const auto offered = [&] {
        QStringList buttons = stage.texts();
        buttons.removeIf([&](const QString &text) { return !everyButton.contains(text); });
        return buttons;
    };
    ASSERT_TRUE(stage.shows("Elegir carpeta…"));
    EXPECT_EQ(offered(), everyButton);

    const QSignalSpy announced(&chosen, &ChosenFolders::changed);
    stage.press("+ Documents");
    EXPECT_EQ(announced.count(), 1);
    EXPECT_THAT(chosen.folders(), IsEmpty());
    EXPECT_EQ(offered(), everyButton);
}

TEST(Glimpse, ShowsPicturesAndTextsAndLeavesTheFileUntouched)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(displayPath(Home::path("picture.png"))));
    Home::age("picture.png", days(9));

    EXPECT_EQ(Glimpse::of(Home::path("picture.png")).picture.size(), picture.size());
    EXPECT_EQ(FileDates::lastUsed(Home::path("picture.png")), Home::now() - days(9));
    EXPECT_EQ(Glimpse::of(Home::write("notes", "<b>año")).text, "<b>año");
    for (const Path &other : {Home::write("binary", "\xff\xfe"), Home::fifo("pipe"), Home::path("missing")})
        EXPECT_THAT(Glimpse::of(other), FieldsAre(_, _, Not(IsEmpty()), "", QImage()));
}

TEST(LogModel, ShowsTheNewestFirstAndExportsTheHistoryAsItIsNow)
{
    RecoveryHistory &history = RecoveryHistory::shared();
    history.add("Caché", 1000, Home::now());
    history.add("Fotos", 2000, Home::now());
    DeletionLog::shared().note("/a", 1, "A la Papelera", std::nullopt, "motivo");

    LogModel model;
    EXPECT_EQ(model.records()->rows().front().category, "Fotos");
    EXPECT_TRUE(model.entries()->rows().front().caption().endsWith(" · A la Papelera · No se hizo: motivo"));

    history.add("Registro", 3000, Home::now());
    model.saveReport(Home::path("report.txt"));
    EXPECT_EQ(model.message(), "Informe guardado.");
    EXPECT_TRUE(Home::read("report.txt").contains("Total: 6 KB en 3 elementos"));
    model.saveReport(Home::path("missing/report.txt"));
    EXPECT_TRUE(model.message().startsWith("No se pudo guardar: "));
}
