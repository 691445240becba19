#include "../Stage.h"
#include "Support/Applications.h"
#include "Support/Testing.h"
#include "Zorvik/Uninstaller/BundleIcon.h"
#include "Zorvik/Uninstaller/UninstallModel.h"

#include <QRegularExpression>

namespace {

struct Uninstaller : Test {
    Uninstaller()
    {
        Home::file("Library/Caches/" + a.bundleID.toStdString());
        Home::file("Library/Group Containers/group." + a.bundleID.toStdString());
    }

    static void confirm(UninstallModel &model)
    {
        QCoro::waitFor(model.askToUninstall());
        model.confirmation->confirm();
    }

    static bool finishes(const UninstallModel &model)
    {
        return eventually([&] { return !model.isWorking(); });
    }

    static QStringList marked(const UninstallModel &model) { return names(unshared(model.selectedItems())); }
    static const std::vector<AppEntry> &rows(const UninstallModel &model) { return model.list->sortedApps()->rows(); }
    static Stage show(UninstallModel &model)
    {
        return {"Uninstaller/UninstallView.qml", {{"model", QVariant::fromValue(&model)}}};
    }

    const InstalledApp a = Home::install("A", uniqueIdentifier("org.one.A"));
    const InstalledApp b = Home::install("B", uniqueIdentifier("org.two.B"));
};

} // namespace

TEST_F(Uninstaller, ListsFirstThenSizesEachRowAndKeepsTheSelectionWhenSorted)
{
    Home::install("Zorvik", "com.zorvik.mac");
    for (int i = 102; i < 400; ++i)
        Home::install("Tool " + std::to_string(i), "org.tools.t" + QString::number(i));
    Home::file("Applications/Tool 200.app/large", 9);

    UninstallModel model;
    QObject::connect(model.list, &AppListModel::appsChanged,
                     [&] { EXPECT_THAT(rows(model), AllOf(SizeIs(300), Each(Property(&AppEntry::size, "…")))); });
    int rowUpdates = 0;
    QObject::connect(model.list->sortedApps(), &RowModel::dataChanged,
                     [&](QModelIndex first, QModelIndex last) { rowUpdates += last.row() - first.row() + 1; });
    model.loadApps();
    model.loadApps();
    ASSERT_TRUE(
        eventually([&] { return rowUpdates > 0 && std::ranges::count(rows(model), "…", &AppEntry::size) == 0; }));
    EXPECT_EQ(rowUpdates, 300);

    QCoro::waitFor(model.select(a));
    model.setMarked(model.files()->rows()[1].id, false);
    model.list->setSortBySize(true);
    model.pick({a.url});
    const auto row = [](const char *name, qint64 blocks, bool isCurrent = false) {
        return FieldsAre(Pointee(Field(&InstalledApp::name, name)), blocks * Home::block, isCurrent);
    };
    EXPECT_THAT(std::span(rows(model)).first(4),
                ElementsAre(row("Tool 200", 10), row("A", 3, true), row("B", 1), row("Tool 102", 1)));
    EXPECT_THAT(marked(model), ElementsAre("A.app"));
}

TEST_F(Uninstaller, SortedBySizeTheAppsAreReadInTheirNewOrder)
{
    Home::install("C", "org.three.C");
    Home::file("Applications/C.app/large", 9);
    UninstallModel model;
    const Stage stage = show(model);
    const auto read = [&] { return stage.texts().filter(QRegularExpression("^[ABC]$")); };
    ASSERT_TRUE(eventually([&] { return read() == QStringList{"A", "B", "C"}; }));

    stage.press("Ordenar por tamaño");
    EXPECT_TRUE(eventually([&] { return read() == QStringList{"C", "A", "B"}; })) << PrintToString(read().join(", "));
}

TEST_F(Uninstaller, OnlyTheNewestSelectionsResultIsApplied)
{
    UninstallModel model;
    int results = 0;
    QObject::connect(model.files(), &RowModel::rowsInserted, [&] { ++results; });
    const std::array picks{model.select(a), model.select(b), model.select(a)};
    EXPECT_TRUE(model.isSearching());
    ASSERT_TRUE(eventually([&] { return std::ranges::all_of(picks, &QCoro::Task<>::isReady); }));
    EXPECT_EQ(results, 1);
    EXPECT_THAT(marked(model), ElementsAre("A.app", a.bundleID));
}

TEST_F(Uninstaller, PickingAnotherWhileOneIsClosingChangesNothingAboutTheRun)
{
    BundleProcess slow(a.url, BundleProcess::QuitsWhenReleased);
    UninstallModel model(nullptr, 60s);
    QCoro::waitFor(model.loadApps());
    QCoro::waitFor(model.select(a));
    confirm(model);
    ASSERT_TRUE(eventually([&] { return model.message() == "Cerrando A…"; }));

    QCoro::waitFor(model.select(b));
    confirm(model);
    EXPECT_THAT(Home::trashed(), IsEmpty());
    slow.release();

    ASSERT_TRUE(finishes(model));
    EXPECT_THAT(Home::trashed(), ElementsAre("A.app", a.bundleID));
    EXPECT_TRUE(model.message().startsWith("A se desinstaló. Se movieron 2 elementos ("));
    EXPECT_THAT(model.apps(), ElementsAre(b));
    EXPECT_THAT(marked(model), ElementsAre("B.app"));
}

TEST_F(Uninstaller, ForceGoesToTheApplicationThatTheDialogNames)
{
    BundleProcess stubborn(a.url, BundleProcess::Refuses);
    BundleProcess bystander(b.url, BundleProcess::Refuses);
    UninstallModel model(nullptr, 2s);
    const Stage stage = show(model);
    stage.press("A");
    ASSERT_TRUE(eventually([&] { return model.hasSelected(); }));

    confirm(model);
    ASSERT_TRUE(stage.shows("A no se cerró"));
    stage.press("Cancelar");
    EXPECT_FALSE(model.needsForce());
    EXPECT_EQ(model.message(), "A no se cerró.");
    EXPECT_TRUE(stubborn.isAlive());
    EXPECT_THAT(Home::trashed(), IsEmpty());

    confirm(model);
    QCoro::waitFor(model.select(b));
    stage.press("Forzar cierre y desinstalar");
    ASSERT_TRUE(finishes(model));
    EXPECT_THAT(Home::trashed(), ElementsAre("A.app", a.bundleID));
    EXPECT_TRUE(bystander.isAlive());
}

TEST_F(Uninstaller, AnUnmarkedBundleStaysPickedAndIsMeasuredAgain)
{
    UninstallModel model;
    QCoro::waitFor(model.loadApps());
    QCoro::waitFor(model.select(a));
    model.setMarked(model.files()->rows().front().id, false);
    confirm(model);
    ASSERT_TRUE(finishes(model));
    EXPECT_EQ(model.message(), "Se movieron 1 elementos (4 KB) a la Papelera.");
    EXPECT_EQ(model.current(), a);
    EXPECT_EQ(model.files()->count(), 2);
    EXPECT_FALSE(model.hasSelected());

    Home::file(b.url / "grown");
    QCoro::waitFor(model.loadApps());
    EXPECT_THAT(rows(model), ElementsAre(FieldsAre(_, 2 * Home::block, true), FieldsAre(_, Home::block, false)));
}

TEST_F(Uninstaller, TheScreenSaysWhenASearchFoundNothingAndListsOrphans)
{
    Home::file("Library/Caches/net.gone.Tool/data");
    Home::file("Library/Caches/org.desktop.Editor/data");
    Home::file(".local/share/applications/org.desktop.Editor.desktop");
    Home::file("Library/Application Support/Dock/protected");
    const InstalledApp dock = Home::install("Dock", "org.three.Dock");

    UninstallModel model;
    const Stage stage = show(model);
    EXPECT_TRUE(stage.shows("Elige una app de la lista"));
    ASSERT_TRUE(stage.shows("Dock"));
    std::filesystem::remove_all(dock.url);
    stage.press("Dock");
    EXPECT_THAT(stage.texts(), Contains("Buscando archivos…"));
    EXPECT_TRUE(stage.shows("No hay nada que borrar aquí."));

    stage.press("Restos de apps borradas");
    stage.press("Buscar ahora");
    stage.press("Seleccionar todo");
    stage.press("Borrar lo marcado (4 KB)");
    stage.press("Mover a la Papelera");
    EXPECT_TRUE(stage.shows("¡Todo limpio!"));
    EXPECT_THAT(Home::trashed(), ElementsAre("net.gone.Tool"));
}

TEST(BundleIcon, IsReadFromTheFileThatTheBundleNames)
{
    QImage picture(128, 128, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(displayPath(Home::folder("A.app/Contents/Resources") / "logo.icns")));
    Home::writePropertyList("A.app/Contents/Info.plist", {{"CFBundleIconFile", "logo"}});

    BundleIcon icon;
    QCoro::waitFor(icon.load({Home::path("A.app")}));
    EXPECT_EQ(icon.image().pixelColor(10, 10), Qt::red);
    QCoro::waitFor(icon.load({Home::path("Missing.app")}));
    EXPECT_FALSE(icon.hasImage());
}
