#include "ZorvikCore/Photos/MediaSorting.h"

#include "Support/Testing.h"

#include <QSize>

using namespace MediaSorting;

namespace {

Date at(const char *iso)
{
    return Dates::fromDateTime(QDateTime::fromString(iso, Qt::ISODate));
}

Video video(const char *id, qint64 bytes, double duration = 1, QSize size = {640, 480}, std::optional<Date> date = {},
            bool isFavorite = false)
{
    return {id, bytes, duration, size.width(), size.height(), date, isFavorite};
}

QStringList repeats(const std::vector<Video> &videos)
{
    QStringList groups;
    for (const auto &group : repeatedVideos(videos)) {
        groups.emplace_back();
        for (const Video &member : group)
            groups.back() += member.id;
    }
    return groups;
}

const Calendar madrid{QCalendar(), QTimeZone("Europe/Madrid")};

} // namespace

TEST(MediaSorting, VideosRepeatWhenSizeShapeAndTenthsOfASecondAgree)
{
    EXPECT_THAT(repeats({video("a", 9, 12.31), video("b", 9, 12.34), video("c", 9, 12.36),
                         video("d", 9, 12.31, {480, 640}), video("e", 8, 12.31), video("f", 0), video("g", 0)}),
                ElementsAre("ab"));
}

TEST(MediaSorting, TheVideoToKeepAndTheGroupThatWastesMostComeFirst)
{
    const Date now = Home::now();
    EXPECT_THAT(
        repeats({video("y", 15), video("x", 15), video("n", 15, 2), video("m", 15, 2), video("a", 7, 1, {}),
                 video("b", 7, 1, {}, now - 1h), video("c", 7, 1, {}, now - 2h), video("d", 7, 1, {}, now, true)}),
        ElementsAre("dcba", "mn", "xy"));
}

TEST(MediaSorting, DaysAndMonthsAreThoseOfTheCalendarsTimeZone)
{
    const Date today = at("2025-03-04T12:00:00Z");
    EXPECT_TRUE(isOnThisDay(at("2020-03-03T23:30:00Z"), today, madrid));
    for (const char *other :
         {"2020-03-04T23:30:00Z", "2025-03-04T01:00:00Z", "2026-03-04T12:00:00Z", "2020-04-04T12:00:00Z"})
        EXPECT_FALSE(isOnThisDay(at(other), today, madrid)) << other;

    EXPECT_THAT(
        months(std::array{at("2024-03-01T12:00:00Z"), at("2024-12-31T23:30:00Z"), at("2025-01-20T12:00:00Z")}, madrid),
        ElementsAre(Month{at("2024-12-31T23:00:00Z"), 2}, Month{at("2024-02-29T23:00:00Z"), 1}));
}
