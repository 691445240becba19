#include "Support/Testing.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"

TEST(L10n, ValuesAreNeverTakenForPlaceholders)
{
    EXPECT_EQ(L10n::tr("%@ y %@: %lld%%", QString("%@ %1"), QString("%lld"), 5), "%@ %1 y %lld: 5%");
    EXPECT_EQ(L10n::tr("%2$@ al 100 %, %1$@", QString("a"), QString("b")), "b al 100 %, a");
}

TEST(L10n, EnglishHasSingularsAndFallsBackOnTheKey)
{
    L10n::setLanguage(L10n::Language::English);
    EXPECT_EQ(L10n::tr("sin cambios hace %lld días", 2), "unchanged for 2 days");
    EXPECT_EQ(L10n::tr("sin cambios hace %lld días", 1), "unchanged for 1 day");
    EXPECT_EQ(L10n::tr("no existe"), "no existe");
}

TEST(Format, ByteCounts)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 KB"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 KB"},
        {4096, "4 KB"},
        {999'499, "999 KB"},
        {999'999, "1 MB"},
        {1'250'001, "1,3 MB"},
        {100'000'000, "100 MB"},
        {1'500'000'000, "1,5 GB"},
        {1'234'000'000'000, "1,23 TB"},
        {INT64_MAX, "9,22 EB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(Format::fileSize(bytes), text);
    EXPECT_EQ(Format::memorySize(16LL << 30), "16 GB");
    EXPECT_EQ(Format::memorySize(1000), "1000 bytes");
}

TEST(Format, FollowsTheInterfaceLanguageAndTheLocalTime)
{
    using namespace Format;
    qputenv("TZ", "Europe/Madrid");
    const Date date = std::chrono::sys_days(std::chrono::year(2026) / 7 / 4) + 13h + 5min;
    EXPECT_EQ(Format::date(date, DateStyle::Long, TimeStyle::Shortened), "4 de julio de 2026, 15:05");
    EXPECT_EQ(decimal(0.125, 2), "0,12");

    L10n::setLanguage(L10n::Language::English);
    EXPECT_EQ(Format::date(date, DateStyle::Abbreviated), "Jul 4, 2026");
    EXPECT_EQ(fileSize(1'500'000), "1.5 MB");
}
