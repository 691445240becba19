#include "Support/Photos.h"
#include "Support/Testing.h"
#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikCore/Photos/PhotoLibraryService.h"

namespace {

/// One duplicate group of files with these names.
std::vector<PhotoGroup> copies(const std::vector<Path> &names)
{
    Photos::add(names.front(), "Dune");
    for (const Path &name : std::span(names).subspan(1))
        Photos::copy(names.front(), name);
    return PhotoGrouper::group(PhotoLibraryService::scan(PhotoLibrary(), {}, true, [](qint64, qint64) {}).photos,
                               Dates::now());
}

auto deleted(const std::vector<PhotoGroup> &groups, const PhotoIDs &ids)
{
    return PhotoLibraryService::deletePhotos(PhotoLibrary(), groups, ids, DeletionLog::shared());
}

auto entry(const char *path, auto failure)
{
    return FieldsAre(_, _, path, Home::read("Pictures/keep.jpg").size(), "A «Eliminado» de Fotos", failure);
}

} // namespace

TEST(PhotoDeletion, LogsOnceAndCountsOnlyWhatItMoved)
{
    DeletionLog::shared().keepHistory(RecoveryHistory::shared());
    const auto groups = copies({"keep.jpg", "caf\xe9.jpg", "gone.jpg", "rewritten.jpg", "starred.jpg", "shut/in.jpg"});
    Home::shell("cd Pictures; rm gone.jpg; chmod a-w shut");
    Photos::add("rewritten.jpg", "Wood");
    Home::write("Pictures/starred.aae", "");

    EXPECT_THAT(
        deleted(groups, {"caf%E9.jpg", "gone.jpg", "rewritten.jpg", "starred.jpg", "shut/in.jpg", "../unknown.jpg"}),
        FieldsAre(ElementsAre("caf%E9.jpg"), UnorderedElementsAre("gone.jpg", "rewritten.jpg", "starred.jpg"), 1,
                  Optional(_)));
    EXPECT_THAT(Home::trashed(), SizeIs(1));
    EXPECT_THAT(
        DeletionLog::shared().entries(),
        UnorderedElementsAre(entry("Fotos: caf%E9.jpg", std::nullopt), entry("Fotos: shut/in.jpg", Optional(_))));
    EXPECT_THAT(RecoveryHistory::shared().records(), ElementsAre(FieldsAre(_, _, "Fotos", 1, Gt(0))));
}

TEST(PhotoDeletion, TheLastCopyGoesOnlyWhenTheWholeGroupWasMarked)
{
    const auto groups = copies({"keep.jpg", "copy.jpg"});
    Home::shell("cd Pictures; ln -sf copy.jpg keep.jpg");

    EXPECT_THAT(deleted(groups, {"copy.jpg"}).firstReason,
                Optional(Eq("La foto que ibas a conservar ya no está o ha cambiado")));
    EXPECT_THAT(Home::trashed(), IsEmpty());
    EXPECT_THAT(deleted(groups, {"keep.jpg", "copy.jpg"}).moved, ElementsAre("copy.jpg"));
}
