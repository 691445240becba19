#include "ZorvikCore/Disk/FolderAccess.h"

#include "Support/Testing.h"

TEST(FolderAccess, KeepsEachFolderOnceInTheOrderOfAdding)
{
    Settings::standard().set("folders", QStringList{"not a bookmark"});
    const FolderAccess access(Settings::standard(), "folders");
    EXPECT_THAT(access.folders(), IsEmpty());

    const Path first = Home::folder("first");
    const Path second = Home::folder("caf\xe9");
    for (const Path &folder : {first, second, first / "."})
        EXPECT_TRUE(access.add(folder));
    EXPECT_THAT(access.add(Home::path("missing")).error(), Ne(""));

    Settings restarted(Home::path(".config/Zorvik/com.zorvik.mac.plist"));
    EXPECT_THAT(FolderAccess(restarted, "folders").folders(), ElementsAre(second, first));

    access.remove(first);
    EXPECT_THAT(access.folders(), ElementsAre(second));
}

TEST(FolderAccess, AFolderThatIsAwayStaysStored)
{
    const FolderAccess access(Settings::standard(), "folders");
    const Path disk = Home::folder("disk");
    access.add(disk);
    std::filesystem::remove(disk);
    access.remove(disk);
    EXPECT_THAT(access.folders(), IsEmpty());

    Home::folder("disk");
    EXPECT_THAT(access.folders(), ElementsAre(disk));
}

TEST(FolderAccess, FullDiskAccessIsMissingOnlyWhenTheTrashCannotBeListed)
{
    EXPECT_TRUE(FolderAccess::hasFullDiskAccess());
    Home::lock(Home::folder(".local/share/Trash/files"));
    EXPECT_FALSE(FolderAccess::hasFullDiskAccess());
}
