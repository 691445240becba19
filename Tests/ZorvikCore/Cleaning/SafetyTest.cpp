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

TEST(RawValues, NameACaseOnlyByItsExactSpanishLabel)
{
    L10n::setLanguage(L10n::Language::English);
    const std::pair<const char *, std::optional<Safety>> safeties[] = {
        {"Recomendado", Safety::Safe}, {"Revísalo antes", Safety::Review}, {"No recomendado", Safety::Keep},
        {"recomendado", std::nullopt}, {"Recommended", std::nullopt},      {"Revisalo antes", std::nullopt},
    };
    for (const auto &[label, safety] : safeties)
        EXPECT_EQ(safetyNamed(label), safety) << label;

    const std::pair<const char *, std::optional<FileKind>> kinds[] = {
        {"Imágenes", FileKind::Images}, {"Otros", FileKind::Other}, {"Images", std::nullopt}, {"", std::nullopt}};
    for (const auto &[label, kind] : kinds)
        EXPECT_EQ(fileKindNamed(label), kind) << label;
}
