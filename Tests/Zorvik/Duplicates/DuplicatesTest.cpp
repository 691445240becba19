#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Duplicates/DuplicatesModel.h"
#include "ZorvikCore/Tasks/Background.h"

#include <QTest>

namespace {

/// Each file holds its first letter, so "a1" and "a2" are the same. Earlier letters make larger files.
void writeFiles(std::initializer_list<const char *> files)
{
    for (const Path file : files) {
        const char letter = file.filename().native().front();
        Home::write("Downloads" / file, QByteArray(('d' - letter) * Home::block, letter));
    }
    Home::age("Downloads", days(1));
}

class Duplicates : public Test {
protected:
    void search(std::initializer_list<const char *> files)
    {
        writeFiles(files);
        model.chosen->addSuggestion("Downloads");
        QCoro::waitFor(model.scan());
    }

    void confirm()
    {
        model.confirmation->confirm();
        ASSERT_TRUE(eventually([&] { return !model.message().isEmpty(); }));
    }

    /// A marked one has a star.
    QStringList rows()
    {
        QStringList names;
        for (const DuplicateRow &row : model.rows()->rows())
            names << row.location().name() + (row.isMarked ? "*" : "");
        return names;
    }

    DuplicatesModel model;
};

} // namespace

TEST_F(Duplicates, OnlyTheNewestSearchIsHeardAndEveryTextOfItInOrder)
{
    search({"a1", "a2", "b1", "b2"});
    QStringList texts;
    QObject::connect(&model, &DuplicatesModel::progressChanged, [&] { texts << model.progress(); });

    const QmlTask replaced = model.scan();
    backgroundPool().waitForDone();
    QCoro::waitFor(model.scan());
    EXPECT_THAT(texts,
                ElementsAre("Empezando…", "", "Empezando…", "Listando archivos…",
                            "Comparando 4 archivos del mismo tamaño…", "Confirmando grupo 1 de 2…",
                            "Confirmando grupo 2 de 2…", ""));
    EXPECT_EQ(model.recoverable(), 5 * Home::block);

    const QmlTask cancelled = model.scan();
    backgroundPool().waitForDone();
    model.chosen->add(Home::folder("other"));
    ASSERT_TRUE(eventually([&] { return cancelled.isReady(); }));
    EXPECT_EQ(model.progress(), "");
    EXPECT_FALSE(model.hasScanned());
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Duplicates, TheAmountCountsWhatWouldReallyMove)
{
    search({"a1", "a2", "a3", "c1", "c2"});
    const auto becomes = [&](qint64 blocks) {
        return eventually([&] { return model.removalSize() == blocks * Home::block; });
    };
    for (const int row : {0, 1, 2, 4})
        model.setMarked(model.rows()->rows()[row].id, true);
    EXPECT_TRUE(becomes(3 + 3 + 1));

    Home::shell("rm Downloads/c1");
    model.selectAllCopies();
    EXPECT_THAT(rows(), ElementsAre("a1", "a2*", "a3*", "c1", "c2*"));
    EXPECT_TRUE(becomes(3 + 3));

    model.clearSelection();
    EXPECT_EQ(model.removalCount(), 0);
}

TEST_F(Duplicates, TheArrowsAndSpaceMarkTheRowThatTheFocusIsOnHoweverItCameIntoTheList)
{
    search({"a1", "a2", "b1", "b2"});
    const Stage stage("Duplicates/DuplicatesView.qml", {{"model", QVariant::fromValue(&model)}});
    ASSERT_TRUE(stage.activate());
    const auto press = [&](Qt::Key key) { QTest::keyClick(&stage.window(), key); };
    ASSERT_TRUE(stage.shows("Buscar otra vez"));
    for (int step = 0; step < 30 && stage.focused() != "Buscar otra vez"; ++step)
        press(Qt::Key_Tab);

    // Back from the action bar onto the last row's buttons, and from there to its mark.
    press(Qt::Key_Backtab);
    EXPECT_EQ(stage.focused(), "Mostrar en Finder");
    press(Qt::Key_Down);
    EXPECT_EQ(stage.focused(), "Marcar para la Papelera");
    press(Qt::Key_Space);
    EXPECT_THAT(rows(), ElementsAre("a1", "a2", "b1", "b2*"));

    // A row whose button had the focus is marked as well once the arrows come back to it.
    press(Qt::Key_Up);
    press(Qt::Key_Tab);
    EXPECT_EQ(stage.focused(), "Vista rápida");
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    EXPECT_THAT(rows(), ElementsAre("a1", "a2", "b1*", "b2*"));
}

TEST_F(Duplicates, WhatChangesWhileTheSheetIsOpenIsNotLost)
{
    search({"a1", "a2", "b1", "b2", "c1", "c2"});
    model.selectAllCopies();
    QCoro::waitFor(model.askToTrash());
    ASSERT_THAT(names(unshared(model.confirmation->items())), ElementsAre("a2", "b2", "c2"));

    Home::shell("cd Downloads && echo edit > a1 && echo edit > b2");
    confirm();

    EXPECT_THAT(Home::trashed(), ElementsAre("c2"));
    EXPECT_THAT(rows(), ElementsAre("a1", "a2*", "b1", "b2*"));
}

TEST_F(Duplicates, AFileThatCannotBeMovedStaysInItsGroupAndMarked)
{
    search({"a1", "a2", "fixed/a3"});
    Home::shell("chmod a-w Downloads/fixed");
    model.selectAllCopies();
    QCoro::waitFor(model.askToTrash());
    confirm();

    EXPECT_THAT(rows(), ElementsAre("a1", "a3*"));
    EXPECT_EQ(model.recoverable(), 3 * Home::block);
    EXPECT_TRUE(
        model.message().startsWith("Se movieron 1 elementos (12 KB) a la Papelera. 1 no se pudieron mover: a3"));
}

TEST_F(Duplicates, ACancelledFolderPanelStartsOverLikeAnyChangeOfTheFolders)
{
    search({"a1", "a2", "a3", "b1", "b2"});
    model.setMarked(model.rows()->rows()[1].id, true);
    QCoro::waitFor(model.askToTrash());
    confirm();
    model.selectAllCopies();
    const Stage stage("Duplicates/DuplicatesView.qml", {{"model", QVariant::fromValue(&model)}});
    ASSERT_TRUE(stage.shows("Mover a la Papelera (20 KB)"));

    cancelFilePanel([&] { stage.press("Elegir carpeta…"); });
    EXPECT_TRUE(stage.shows("Busquemos repetidos"));
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(model.removalCount(), 0);
    EXPECT_EQ(model.message(), "");
    EXPECT_THAT(Home::trashed(), ElementsAre("a2"));
}

TEST_F(Duplicates, TheScreenLeadsFromChoosingAFolderToAnEmptyResult)
{
    writeFiles({"b1", "b2", "b3"});
    const Stage stage("Duplicates/DuplicatesView.qml", {{"model", QVariant::fromValue(&model)}});
    EXPECT_TRUE(stage.shows("Elige dónde buscar"));
    stage.press("+ Downloads");
    stage.press("Buscar duplicados");
    EXPECT_TRUE(stage.shows("1 grupos repetidos. Puedes recuperar 16 KB."));
    EXPECT_TRUE(stage.shows("3 archivos iguales · se recuperan 16 KB"));

    stage.press("Marcar para la Papelera");
    EXPECT_TRUE(stage.shows("Mover a la Papelera (8 KB)"));
    stage.press("Marcar todas las copias");
    stage.press("Mover a la Papelera (16 KB)");
    stage.press("Mover a la Papelera");

    EXPECT_TRUE(stage.shows("Se movieron 2 elementos (16 KB) a la Papelera."));
    EXPECT_TRUE(stage.shows("No hay archivos repetidos"));
    EXPECT_THAT(Home::trashed(), ElementsAre("b2", "b3"));
}
