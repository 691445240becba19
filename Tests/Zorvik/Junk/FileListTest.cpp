#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Junk/FileListModel.h"
#include "Zorvik/Shell/Section.h"
#include "ZorvikCore/Disk/Walker.h"

#include <QPointer>
#include <QTest>

#include <semaphore>

namespace {

/// Finds what is in "in", by name, and ".ssh/key".
std::vector<ScanItem> scanner()
{
    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(Home::path("in")))
        items.push_back({.url = url, .size = 1000, .safety = url.filename() == "keep" ? Safety::Keep : Safety::Safe});
    std::ranges::sort(items, {}, &ScanItem::url);
    items.push_back({.url = Home::path(".ssh/key")});
    return items;
}

std::unique_ptr<FileListModel> scannedList(std::initializer_list<const char *> files)
{
    for (const char *file : files)
        Home::file(Path("in") / file);
    auto list = std::make_unique<FileListModel>(std::vector{Home::path("in")}, scanner);
    QCoro::waitFor(list->scan());
    return list;
}

Stage pageOf(FileListModel &list)
{
    return {"Junk/FileListPage.qml", {{"model", QVariant::fromValue(&list)}, {"section", Section::Temporary}}};
}

} // namespace

TEST(FileListModel, AScanDropsWhatIsProtectedAndEveryMark)
{
    const auto list = scannedList({"a", "keep"});
    EXPECT_THAT(names(unshared(list->items())), ElementsAre("a", "keep"));
    list->selectRecommended();
    EXPECT_THAT(names(unshared(list->selectedItems())), ElementsAre("a"));

    const qint64 staleRow = list->rows()->rows().front().id;
    QCoro::waitFor(list->scan());
    list->setMarked(staleRow, true);
    EXPECT_EQ(list->selectedCount(), 0);
}

TEST(FileListModel, HiddenMarksMoveNothingAndFailuresStayMarked)
{
    const auto list = scannedList({"a", "gone", "hidden"});
    list->selectAll();
    list->setFilter([](const ScanItem &item) { return item.name() != "hidden"; });
    EXPECT_EQ(list->selectedSize(), 2000);
    std::filesystem::remove(Home::path("in/gone"));

    list->askToTrash();
    list->confirmation->confirm();
    ASSERT_TRUE(eventually([&] { return !list->isWorking(); }));

    EXPECT_THAT(Home::trashed(), ElementsAre("a"));
    EXPECT_TRUE(
        list->message().startsWith("Se movieron 1 elementos (1 KB) a la Papelera. 1 no se pudieron mover: gone ("));
    list->setFilter({});
    EXPECT_THAT(names(unshared(list->selectedItems())), ElementsAre("gone", "hidden"));
}

TEST(FileListModel, WhatWasConfirmedIsWhatMovesAndOnlyOnce)
{
    const auto list = scannedList({"a", "keep"});
    list->selectRecommended();
    list->askToTrash();
    QCoro::waitFor(list->scan());
    list->selectAll();

    list->confirmation->confirm();
    list->confirmation->confirm();

    ASSERT_TRUE(eventually([&] { return !list->isWorking(); }));
    EXPECT_THAT(Home::trashed(), ElementsAre("a"));
    EXPECT_EQ(list->message(), "Se movieron 1 elementos (1 KB) a la Papelera.");
}

TEST(FileListModel, OneThatIsReplacedFinishesItsRemovalFirst)
{
    const QPointer list = scannedList({"a"}).release();
    list->selectAll();
    list->askToTrash();
    list->confirmation->confirm();
    list->retire();
    EXPECT_TRUE(eventually([&] { return !list; }));
    EXPECT_THAT(Home::trashed(), ElementsAre("a"));
}

TEST(FileListView, WorkOutlivesTheScreenThatStartedIt)
{
    Home::file("in/a");
    std::binary_semaphore gate(0);
    FileListModel list({Home::path("in")}, [&gate] { return gate.acquire(), scanner(); });
    {
        const Stage stage = pageOf(list);
        stage.press("Buscar ahora");
        EXPECT_TRUE(stage.shows("Buscando… esto puede tardar un momento."));
    }
    gate.release();
    {
        const Stage stage = pageOf(list);
        stage.press("Seleccionar todo");
        stage.press("Borrar lo marcado (1 KB)");
        stage.press("Mover a la Papelera");
    }
    EXPECT_TRUE(pageOf(list).shows("¡Todo limpio!"));
    EXPECT_THAT(Home::trashed(), ElementsAre("a"));
}

TEST(FileListView, TheSheetWarnsOfWhatIsNotRecommendedAndGoesWithItsScreen)
{
    const auto list = scannedList({"a", "keep"});
    Stage stage = pageOf(*list);
    stage.press("Seleccionar todo");
    EXPECT_TRUE(stage.shows("Quitar selección"));
    stage.press("Borrar lo marcado (2 KB)");
    EXPECT_TRUE(stage.shows("Marcaste 1 que no recomendamos borrar."));
    EXPECT_TRUE(stage.shows("2 elementos · 2 KB"));

    stage.leave();
    EXPECT_FALSE(list->confirmation->isOpen());
    EXPECT_THAT(Home::trashed(), IsEmpty());
}

TEST(FileListView, AMessageThatNamesALongFileSettlesAtEveryWidth)
{
    // Gone before it is moved, so that the message names it twice: once alone, and once in the reason's path.
    const std::string gone = QString("una carpeta de nombre muy largo ").repeated(7).toStdString();
    for (int width = 700; width <= 800; width += 5) {
        const auto list = scannedList({"a", gone.c_str()});
        std::filesystem::remove(Home::path("in") / gone);
        const Stage stage = pageOf(*list);
        stage.window().resize(width, 600);
        stage.view().setSize(stage.window().size());
        QTest::qWait(50);
        stage.press("Seleccionar todo");
        stage.press("Borrar lo marcado (2 KB)");
        stage.press("Mover a la Papelera");
        ASSERT_TRUE(eventually([&] { return !list->message().isEmpty(); })) << width;
        ASSERT_TRUE(stage.shows(list->message())) << width;
        QTest::qWait(100);
    }
}
