#include "ZorvikPlatform/FileSystem.h"

#include "Support/Home.h"
#include "Support/Testing.h"

#include <QDir>

TEST(FileSystem, ReplacesAFileWholeAndLeavesNothingBeside)
{
    const Path file = Home::write("Zorvik/history.json", "old");
    // A second name keeps the old file in view: replacing it must not write into it.
    const Path earlier = Home::path("earlier.json");
    std::filesystem::create_hard_link(file, earlier);

    for (const auto durability : {FileSystem::Durability::Cached, FileSystem::Durability::Synced}) {
        ASSERT_TRUE(FileSystem::writeAtomically(file, "new", durability));
        EXPECT_EQ(Home::read("Zorvik/history.json"), "new");
        EXPECT_EQ(Home::read("earlier.json"), "old");
        EXPECT_EQ(
            QDir(displayPath(Home::path("Zorvik"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"history.json"});
    }
}

TEST(FileSystem, ReplacesALinkItselfAndCreatesWhatIsMissing)
{
    const Path target = Home::write("target.json", "kept");
    const Path link = Home::link("Zorvik/link.json", target);

    ASSERT_TRUE(FileSystem::writeAtomically(link, "new"));
    EXPECT_EQ(FileSystem::status(link)->type, FileType::Regular);
    EXPECT_EQ(Home::read("target.json"), "kept");

    ASSERT_TRUE(FileSystem::writeAtomically(Home::path("Zorvik/fresh.json"), "first"));
    EXPECT_EQ(Home::read("Zorvik/fresh.json"), "first");
}

TEST(FileSystem, LeavesTheFileAsItWasWhenItCannotReplaceIt)
{
    const Path file = Home::write("Zorvik/history.json", "old");
    Home::folder("Zorvik/folder.json");
    EXPECT_FALSE(FileSystem::writeAtomically(Home::path("Zorvik/folder.json"), "new"));
    EXPECT_EQ(FileSystem::status(Home::path("Zorvik/folder.json"))->type, FileType::Folder);

    std::filesystem::permissions(Home::path("Zorvik"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(FileSystem::writeAtomically(file, "new"));
    std::filesystem::permissions(Home::path("Zorvik"), std::filesystem::perms::owner_all);
    EXPECT_EQ(Home::read("Zorvik/history.json"), "old");
}
