#include "Support/Testing.h"
#include "ZorvikCore/Cleaning/FileKind.h"

TEST(FileKind, GoesByTheLastExtensionInAnyCase)
{
    const std::pair<const char *, FileKind> cases[] = {
        {"/a/Report.PDF", FileKind::Documents},
        {"/a/backup.tar.gz", FileKind::Archives},
        {"/a/photo.jpg.icloud", FileKind::Other},
        {"/a.zip/README", FileKind::Other},
    };
    for (const auto &[path, kind] : cases)
        EXPECT_EQ(fileKind(path), kind) << path;
}

TEST(Advice, ForAUsersOwnFile)
{
    const Date now = Home::now();
    EXPECT_THAT(Advice::forUserFile("a.dmg", std::nullopt, now),
                FieldsAre(Safety::Review, "No sabemos cuándo lo usaste"));
    EXPECT_EQ(Advice::forUserFile("a.dmg", now + 1h, now).safety, Safety::Keep);
    EXPECT_EQ(Advice::forUserFile("a.dmg", now - days(30) + 1s, now).safety, Safety::Keep);
    EXPECT_EQ(Advice::forUserFile("a.dmg", now - days(30), now).safety, Safety::Safe);
    EXPECT_EQ(Advice::forUserFile("a.pdf", now - days(30), now).safety, Safety::Review);
}
