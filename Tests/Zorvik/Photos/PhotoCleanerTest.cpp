#include "../Stage.h"
#include "Support/Photos.h"
#include "Support/Testing.h"
#include "Zorvik/Photos/PhotoCleanerModel.h"
#include "Zorvik/Photos/PhotoPreview.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"

#include <QSemaphore>

namespace {

/// The real folder, except for what a folder cannot do: keep a photo in a cloud, ask for access, or be held up.
struct StagedLibrary : PhotoLibrary {
    [[nodiscard]] PhotoAuthorization authorization() const override { return status; }
    [[nodiscard]] PhotoAuthorization requestAccess() const override { return PhotoAuthorization::Limited; }

    [[nodiscard]] std::expected<PictureFile, Absence> image(const QString &id, int side, Network network) const override
    {
        if (id.startsWith("cloud") && network == Network::Forbidden)
            return std::unexpected(Absence::OnlyInCloud);
        if (id == "slow.jpg")
            gates[arrivals++].acquire();
        return PhotoLibrary::image(id, side, network);
    }

    PhotoAuthorization status = PhotoAuthorization::Authorized;
    mutable std::atomic<size_t> arrivals = 0;
    mutable std::array<QSemaphore, 2> gates;
};

/// The first is the oldest, and so the best.
void addCopies(const QByteArray &photograph, const std::vector<Path> &names)
{
    Photos::add(names.front(), photograph);
    for (const Path &name : std::span(names).subspan(1))
        Photos::copy(names.front(), name);
    Home::age(Photos::path(names.front()), days(1));
}

Stage screenOf(PhotoCleanerModel &model)
{
    return {"Photos/PhotosView.qml", {{"model", QVariant::fromValue(&model)}}};
}

QString deleteButton(const PhotoCleanerModel &model)
{
    return L10n::tr("Borrar %lld (%@)", model.selectedPhotos().size(), Format::fileSize(model.selectedSize()));
}

} // namespace

TEST(PhotoCleaner, ShowsEachPhotosAdviceAndMarksFollowEverywhere)
{
    addCopies("Dune", {"a.jpg", "copy.jpg", "edited.jpg", "starred.jpg"});
    for (const char *name : {"a.jpg", "starred.jpg"})
        Photos::tag(name, {"set Xmp.xmp.Rating 5"});
    Home::write("Pictures/edited.aae", "");
    Photos::add("blurry.jpg", "Wood", "-blur 0x8");
    PhotoCleanerModel model;
    const Stage stage = screenOf(model);

    stage.press("Analizar mis fotos");
    ASSERT_TRUE(stage.shows("4 fotos parecidas"));
    EXPECT_TRUE(stage.shows("Recomendado"));
    EXPECT_THAT(
        stage.texts(),
        IsSupersetOf({"Duplicadas (4)", "Similares y ráfagas (0)", "Mejor foto", "No recomendado", "Revísalo antes"}));
    EXPECT_THAT(stage.texts().filter("Puntuación").join('|').toStdString(),
                ContainsRegex("95 · Nitidez [0-9]+ · ♥.*88 · Nitidez [0-9]+ · Editada"));
    EXPECT_THAT(model.selected(), ElementsAre("copy.jpg"));

    model.setSelected({"a.jpg", "blurry.jpg"});
    stage.press("Marcar todas menos la mejor");
    EXPECT_THAT(model.selected(), UnorderedElementsAre("copy.jpg", "edited.jpg", "blurry.jpg"));

    // A sheet that has been closed must survive the window being resized.
    for (const char *control : {"Comparar", "Ver en grande", "Cerrar", "Listo"}) {
        stage.press(control);
        std::ignore = stage.window().grabWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage.window().resize(700, 500);

    stage.press("Similares y ráfagas (0)");
    EXPECT_TRUE(stage.shows("No encontramos nada aquí"));
    stage.press("Borrosas y capturas (1)");
    EXPECT_TRUE(stage.shows("Revisa si todavía las quieres"));
    EXPECT_THAT(stage.texts(), AllOf(Not(Contains("Comparar")), Not(Contains("Mejor foto"))));
    stage.press("Borrar");
    EXPECT_THAT(model.selected(), UnorderedElementsAre("copy.jpg", "edited.jpg"));
}

TEST(PhotoCleaner, WhatHasGoneOrChangedLeavesItsGroupBeforeTheQuestion)
{
    addCopies("Dune", {"dune.jpg", "dune 2.jpg"});
    addCopies("Wood", {"wood.jpg", "wood 2.jpg", "wood 3.jpg"});
    PhotoCleanerModel model;
    QCoro::waitFor(model.startScan());
    Home::shell("rm Pictures/dune.jpg");
    Photos::add("wood.jpg", "Garden");
    const Stage stage = screenOf(model);

    stage.press(deleteButton(model));
    ASSERT_TRUE(stage.shows("¿Borrar 2 fotos?"));
    EXPECT_THAT(stage.texts().filter("\n\nAtención: en 1 grupos marcaste todas las copias"), SizeIs(1));
    stage.press("Cancelar");
    EXPECT_THAT(Home::trashed(), IsEmpty());
}

TEST(PhotoCleaner, AConfirmationDeletesWhatItCountedOnce)
{
    addCopies("Dune", {"dune.jpg", "dune 2.jpg"});
    PhotoCleanerModel model;
    QCoro::waitFor(model.startScan());
    QCoro::waitFor(model.askToDelete());

    addCopies("Wood", {"wood.jpg", "wood 2.jpg"});
    QCoro::waitFor(model.startScan());
    const QmlTask deletion = model.confirmDeletion();
    QCoro::waitFor(model.askToDelete());
    QCoro::waitFor(deletion);
    QCoro::waitFor(model.confirmDeletion());

    EXPECT_THAT(Home::trashed(), ElementsAre("dune 2.jpg"));
    EXPECT_THAT(DeletionLog::shared().entries(), SizeIs(1));
    EXPECT_EQ(model.message(), "1 fotos pasaron a «Eliminado» en Fotos. Puedes recuperarlas durante 30 días.");
    EXPECT_THAT(model.groups(), SizeIs(1));
    EXPECT_THAT(model.selected(), ElementsAre("wood 2.jpg"));
}

TEST(PhotoCleaner, SaysWhichPhotosWentAndKeepsTheOthersMarked)
{
    addCopies("Dune", {"a.jpg", "b.jpg", "gone.jpg", "shut/c.jpg"});
    PhotoCleanerModel model;
    QCoro::waitFor(model.startScan());
    QCoro::waitFor(model.askToDelete());
    Home::shell("cd Pictures; rm gone.jpg; chmod a-w shut");

    QCoro::waitFor(model.confirmDeletion());
    EXPECT_THAT(model.message().toStdString(),
                ContainsRegex("^1 fotos pasaron .* 1 fotos ya no están .* 1 no se pudieron borrar: ."));
    QCoro::waitFor(model.askToDelete());
    QCoro::waitFor(model.confirmDeletion());
    EXPECT_THAT(model.message().toStdString(), StartsWith("No se borró nada: "));
    EXPECT_THAT(model.selectedPhotos(), ElementsAre(Field(&PhotoMetrics::id, "shut/c.jpg")));
}

TEST(PhotoCleaner, ACancelledAnalysisNeverTouchesTheNextOne)
{
    Photos::add("slow.jpg", "Dune");
    const auto library = std::make_shared<StagedLibrary>();
    PhotoCleanerModel model(nullptr, library);

    const QmlTask first = model.startScan();
    EXPECT_TRUE(eventually([&] { return library->arrivals == 1; }));
    model.cancelScan();
    EXPECT_EQ(model.stage(), PhotoCleanerModel::NotAnalysed);

    const QmlTask second = model.startScan();
    library->gates[0].release();
    QCoro::waitFor(first);
    EXPECT_EQ(model.progress(), PhotoCleanerModel::Progress());
    EXPECT_FALSE(model.hasScanned());

    library->gates[1].release();
    QCoro::waitFor(second);
    EXPECT_EQ(model.stage(), PhotoCleanerModel::Analysed);
}

TEST(PhotoCleaner, CancellingAnotherAnalysisGoesBackToTheEarlierResults)
{
    addCopies("Dune", {"a.jpg", "b.jpg"});
    const auto library = std::make_shared<StagedLibrary>();
    PhotoCleanerModel model(nullptr, library);
    const Stage stage = screenOf(model);
    stage.press("Analizar mis fotos");
    ASSERT_TRUE(stage.shows("2 fotos parecidas"));
    model.setSelected({"a.jpg"});
    const auto groups = model.groups();

    Photos::add("slow.jpg", "Wood");
    const QmlTask again = model.startScan();
    ASSERT_TRUE(eventually([&] { return library->arrivals == 1; }));
    stage.press("Cancelar");
    EXPECT_TRUE(stage.shows("2 fotos parecidas"));

    library->gates[0].release();
    QCoro::waitFor(again);
    EXPECT_EQ(model.stage(), PhotoCleanerModel::Analysed);
    EXPECT_EQ(model.groups(), groups);
    EXPECT_THAT(model.selected(), ElementsAre("a.jpg"));
}

TEST(PhotoCleaner, OnlyWhatIsInTheCloudIsSaidToBeThere)
{
    addCopies("Dune", {"cloud.jpg", "cloud 2.jpg"});
    Home::write("Pictures/damaged.jpg", "Dear diary");
    PhotoCleanerModel().setIncludeCloud(false);
    const auto library = std::make_shared<StagedLibrary>();
    library->status = PhotoAuthorization::NotDetermined;
    PhotoCleanerModel model(nullptr, library);
    const Stage stage = screenOf(model);
    const QString damaged = "1 fotos no se pudieron analizar. Revisa tu conexión y vuelve a intentarlo.";

    stage.press("Permitir acceso");
    stage.press("Analizar mis fotos");
    EXPECT_TRUE(stage.shows("2 fotos no se analizaron porque solo están en iCloud."));
    EXPECT_THAT(stage.texts(), Contains(damaged));

    stage.press("Incluirlas");
    EXPECT_TRUE(stage.shows("2 fotos se bajaron de iCloud para analizarlas."));
    EXPECT_THAT(stage.texts(), AllOf(Contains(damaged), Not(Contains("Incluirlas"))));
    EXPECT_TRUE(PhotoCleanerModel().includeCloud());
}

TEST(PhotoCleaner, AFolderThatCannotBeListedIsAccessDenied)
{
    Home::lock(Home::folder("Pictures"));
    PhotoCleanerModel model;
    const Stage stage = screenOf(model);
    EXPECT_TRUE(stage.shows("Abrir Ajustes"));

    Home::shell("chmod u+rwx Pictures");
    stage.press("Comprobar de nuevo");
    EXPECT_TRUE(stage.shows("Busquemos fotos repetidas"));
}

TEST(PhotoPreview, NeverShowsThePreviousPhoto)
{
    Photos::make("wide.png", "-size 40x20 xc:red");
    Photos::make("tall.png", "-size 20x40 xc:blue");
    PhotoPreview preview;
    preview.setProperty("side", 10);
    preview.setProperty("photoId", "wide.png");
    preview.componentComplete();
    EXPECT_TRUE(eventually([&] { return preview.hasImage(); }));

    QList<QSize> shown;
    QObject::connect(&preview, &PhotoPreview::imageChanged,
                     [&] { shown.append(preview.property("image").value<QImage>().size()); });
    for (const char *id : {"tall.png", "wide.png", "tall.png"})
        preview.setProperty("photoId", id);
    EXPECT_FALSE(preview.hasImage());
    backgroundPool().waitForDone();
    EXPECT_TRUE(eventually([&] { return preview.hasImage(); }));
    QCoreApplication::processEvents();
    shown.removeAll(QSize(0, 0));
    EXPECT_THAT(shown, ElementsAre(QSize(5, 10)));
}
