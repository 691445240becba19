#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/DiskMap/TreemapView.h"
#include "Zorvik/Shell/ContentModel.h"
#include "ZorvikCore/Tasks/Background.h"

#include <QQuickWindow>
#include <QTest>

namespace {

/// The names of the entries, once they have been measured.
QStringList shown(DiskMapModel &model)
{
    EXPECT_TRUE(eventually([&] { return !model.isScanning(); }));
    QStringList names;
    for (const DiskRow &row : model.entries()->rows())
        names << row.entry->name();
    return names;
}

DiskRow row(DiskMapModel &model, const QString &name)
{
    return model.entries()->rows().at(shown(model).indexOf(name));
}

TreemapView *treemapIn(QQuickItem *item)
{
    TreemapView *found = qobject_cast<TreemapView *>(item);
    for (QQuickItem *child : item->childItems())
        found = found ? found : treemapIn(child);
    return found;
}

} // namespace

TEST(DiskMapModel, GoesBackFromItsCacheUntilAskedToMeasureAgain)
{
    Home::file("disk/folder/inner", 3);
    Home::file("disk/file", 2);
    Home::folder("disk/empty");
    Navigation navigation;
    MaintenanceModel maintenance;
    EnergyModel energy;
    NetworkModel network;
    ContentModel content(navigation, maintenance, energy, network);
    DiskMapModel &model = *content.diskMap;

    content.openInDiskMap({Home::path("disk")});
    EXPECT_EQ(model.progress(), "Midiendo…");
    EXPECT_THAT(shown(model), ElementsAre("folder", "file", "empty"));
    EXPECT_EQ(model.progress(), "Midiendo 3 de 3…");
    EXPECT_EQ(model.total(), 5 * Home::block);

    model.open(row(model, "file").id);
    model.go(1);
    EXPECT_EQ(model.highlightedIndex(), 1);

    Home::file("disk/new", 9);
    for (const char *message : {"La carpeta está vacía o macOS no permite leerla.", ""}) {
        model.open(row(model, "empty").id);
        EXPECT_THAT(shown(model), IsEmpty());
        EXPECT_EQ(model.message(), message);
        model.go(0);
        EXPECT_FALSE(model.isScanning());
    }
    EXPECT_THAT(shown(model), SizeIs(3));
    model.rescan();
    EXPECT_THAT(shown(model), SizeIs(4));
}

TEST(DiskMapModel, AScanThatIsCancelledOrLeftShowsNothingLater)
{
    Home::file("disk/folder/inner");
    DiskMapModel model;
    const auto finishUnseen = [](const std::function<void()> &meanwhile) {
        backgroundPool().waitForDone();
        meanwhile();
        QTest::qWait(20);
    };

    model.start(Home::path("disk"));
    finishUnseen([&] { model.cancel(); });
    EXPECT_THAT(shown(model), IsEmpty());
    EXPECT_EQ(model.progress(), "Midiendo…");
    EXPECT_EQ(model.message(), "");

    model.go(0);
    model.open(row(model, "folder").id);
    finishUnseen([&] { model.go(0); });
    EXPECT_THAT(shown(model), ElementsAre("folder"));
}

TEST(DiskMapModel, ARemovalForgetsWhatWasMeasuredAndARefusalChangesNothing)
{
    Home::file("Documents/large", 8);
    Home::file("Documents/small", 1);
    DiskMapModel model;
    model.startAtHome();

    QCoro::waitFor(model.trash(*row(model, "Documents").entry));
    EXPECT_EQ(model.message(), "No se movió Documents: Es una carpeta principal de tu usuario");
    EXPECT_EQ(row(model, "Documents").blockReason(), "Es una carpeta principal de tu usuario");

    model.open(row(model, "Documents").id);
    model.askToTrash(row(model, "large").id);
    model.confirmation->confirm();
    ASSERT_TRUE(eventually([&] { return !model.message().isEmpty(); }));
    EXPECT_EQ(model.message(), "Se movieron 1 elementos (33 KB) a la Papelera.");
    EXPECT_THAT(Home::trashed(), ElementsAre("large"));
    EXPECT_THAT(shown(model), ElementsAre("small"));
    EXPECT_EQ(model.total(), Home::block);

    model.go(0);
    EXPECT_EQ(row(model, "Documents").size(), Home::block);
}

TEST(DiskMapView, DrawsTheSixtyLargestAndFollowsClicksOnThem)
{
    Home::file("disk/folder/inner", 30);
    Home::write("disk/folder/nothing", "");
    for (int i = 0; i < 70; ++i)
        Home::file(Path("disk") / std::to_string(i));
    DiskMapModel model;
    model.start(Home::path("disk"));
    const Stage stage("DiskMap/DiskMapView.qml", {{"model", QVariant::fromValue(&model)}});
    ASSERT_TRUE(stage.shows("folder, 123 KB"));
    const TreemapView *treemap = treemapIn(stage.window().contentItem());
    ASSERT_TRUE(eventually([&] { return treemap->width() > 800 && treemap->height() > 200; }));
    ASSERT_THAT(treemap->tiles(), SizeIs(60));
    const auto centre = [&](int tile) { return treemap->mapToScene(treemap->tiles()[tile].frame.center()).toPoint(); };

    QTest::mouseClick(&stage.window(), Qt::LeftButton, {}, centre(59));
    EXPECT_EQ(model.highlightedIndex(), 59);
    EXPECT_TRUE(stage.shows(shown(model)[59] + ", 4 KB"));

    QTest::mouseDClick(&stage.window(), Qt::LeftButton, {}, centre(0));
    stage.press("nothing, 0 KB");
    EXPECT_EQ(model.highlightedIndex(), 1);
    EXPECT_THAT(treemap->tiles(), SizeIs(1));

    stage.press("disk");
    EXPECT_THAT(shown(model), SizeIs(71));
}
