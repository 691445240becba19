#include "ZorvikCore/Photos/PhotoGrouper.h"

#include "Support/Testing.h"
#include "ZorvikCore/Photos/PhotoQuality.h"

namespace {

using Edit = std::function<void(PhotoMetrics &)>;

/// A sharp photo whose print is one number.
PhotoMetrics photo(const QString &id, std::chrono::seconds taken, float print, const Edit &edit = {})
{
    PhotoMetrics metrics{.id = id,
                         .date = Home::now() + taken,
                         .width = 40,
                         .height = 30,
                         .sharpness = 100,
                         .featurePrint = {print},
                         .hash = 1};
    if (edit)
        edit(metrics);
    return metrics;
}

template <typename Field, typename Value>
Edit with(Field PhotoMetrics::*field, Value value)
{
    return [=](PhotoMetrics &metrics) { metrics.*field = value; };
}

/// Such as "D:ab S:cd C:e", by the initial of the kind's name.
QString grouped(const std::vector<PhotoMetrics> &photos)
{
    QStringList groups;
    for (const PhotoGroup &group : PhotoGrouper::group(photos, Home::now())) {
        groups.append(QChar("DSC"[std::to_underlying(group.kind)]) + QString(":"));
        for (const PhotoMetrics &member : group.photos)
            groups.back() += member.id;
    }
    return groups.join(' ');
}

} // namespace

TEST(PhotoQuality, WeighsSharpnessSizeFacesAndTheUsersOwnMarks)
{
    const std::pair<PhotoMetrics, int> cases[] = {
        {{.width = 10, .height = 10, .sharpness = 100}, 80},
        {{.width = 10, .height = 10, .sharpness = 50}, 52},
        {{.width = 10, .height = 5, .sharpness = 100}, 68},
        {{.width = 10, .height = 10, .isFavorite = true, .sharpness = 100}, 95},
        {{.width = 10, .height = 10, .isEdited = true, .sharpness = 100}, 88},
        {{.width = 10, .height = 10, .sharpness = 100, .faceQuality = 0.5}, 56},
        {{.width = 10, .height = 10, .sharpness = 100, .faceQuality = 0.5, .eyesOpen = 1, .smile = 1}, 66},
        {{.width = 10, .height = 10, .isFavorite = true, .isEdited = true, .sharpness = 100}, 100},
    };
    for (const auto &[metrics, score] : cases)
        EXPECT_EQ(PhotoQuality::score(metrics, 100, 100), score);
    EXPECT_EQ(PhotoQuality::score({}, 0, 0), 0);
}

TEST(PhotoGrouper, DuplicatesAgreeInPrintAndHash)
{
    const auto pair = [](float print, const Edit &edit = {}) {
        return grouped({photo("a", 0s, 0), photo("b", 1h, print, edit)});
    };
    EXPECT_EQ(pair(0.2499F, with(&PhotoMetrics::hash, 0b1111111U)), "D:ab");
    EXPECT_EQ(pair(0.25F), "");
    EXPECT_EQ(pair(0, with(&PhotoMetrics::hash, 0b11111111U)), "");
    EXPECT_EQ(pair(0, with(&PhotoMetrics::featurePrint, FeaturePrint{0, 0})), "");
    EXPECT_EQ(pair(0, with(&PhotoMetrics::variant, 2)), "");
}

TEST(PhotoGrouper, WithoutAPrintEverythingElseMustAgree)
{
    const auto pair = [](quint64 hash, int width, double sharpness) {
        const PhotoMetrics second{.id = "b", .width = width, .height = 30, .sharpness = sharpness, .hash = hash};
        return grouped({photo("a", 0s, 0, with(&PhotoMetrics::hash, hash)), second});
    };
    EXPECT_EQ(pair(7, 40, 100.9), "D:ba");
    EXPECT_EQ(pair(7, 40, 101.5), "");
    EXPECT_EQ(pair(7, 41, 100), "");
    EXPECT_EQ(pair(0, 40, 100), "");
}

TEST(PhotoGrouper, ACopyIsFoundAmongItsNeighboursOrThroughAQuarterOfItsHash)
{
    const auto apart = [](int between, quint64 theirHash, quint64 copysHash) {
        std::vector photos{photo("a", 0s, 0), photo("b", days(365), 0, with(&PhotoMetrics::hash, copysHash))};
        for (int i = 1; i <= between; ++i)
            photos.push_back(photo(QString::number(i), i * 1h, float(i), with(&PhotoMetrics::hash, theirHash)));
        return grouped(photos);
    };
    constexpr quint64 offInEveryQuarter = 0x0001'0001'0001'0000;
    EXPECT_EQ(apart(28, ~0ULL, offInEveryQuarter), "D:ab");
    EXPECT_EQ(apart(29, ~0ULL, offInEveryQuarter), "");
    EXPECT_EQ(apart(500, ~0ULL, 1), "D:ab");
    EXPECT_EQ(apart(39, 1, 1), "D:ab");
    EXPECT_EQ(apart(40, 1, 1), "");
}

TEST(PhotoGrouper, ARunGoesOnFromItsLastPhotoWhileItResemblesItsFirst)
{
    EXPECT_EQ(grouped({photo("c", 240s, -0.3F), photo("a", 0s, 0), photo("b", 120s, 0.59F)}), "S:abc");
    EXPECT_EQ(grouped({photo("a", 0s, 0), photo("b", 121s, 0.3F), photo("c", 130s, 0.6F)}), "S:bc");
    EXPECT_EQ(grouped({photo("a", 0s, 0), photo("b", 1s, 0.3F), photo("c", 2s, 0.6F)}), "S:ab");
    const Edit undated = with(&PhotoMetrics::date, std::nullopt);
    EXPECT_EQ(grouped({photo("a", 0s, 0, undated), photo("b", 0s, 0.3F, undated)}), "");
}

TEST(PhotoGrouper, PoorPhotosAreBlurryOnesAndOldScreenshots)
{
    const Date now = Home::now();
    EXPECT_EQ(grouped({
                  {.id = "a", .sharpness = 24.9},
                  {.id = "b", .sharpness = 25},
                  {.id = "c", .isFavorite = true},
                  {.id = "d", .date = now - days(30) - 1s, .isScreenshot = true, .sharpness = 500},
                  {.id = "e", .date = now - days(30), .isScreenshot = true},
                  {.id = "f", .isScreenshot = true},
              }),
              "C:da");
}

TEST(PhotoGrouper, APhotoGoesToTheFirstKindThatTakesIt)
{
    const Edit blurry = with(&PhotoMetrics::sharpness, 10);
    const auto burst = [](const char *id) { return with(&PhotoMetrics::burstID, QString(id)); };
    EXPECT_EQ(grouped({photo("i", 0h, 9, blurry), photo("g", 1h, 7, burst("alone")), photo("h", 1h, 7.3F, blurry),
                       photo("e", 2h, 5, burst("y")), photo("f", 2h, 5, burst("y")), photo("c", 3h, 3, burst("x")),
                       photo("d", 4h, 4, burst("x")), photo("b", 5h, 1, blurry), photo("a", 6h, 1)}),
              "D:ab S:cd S:ef S:gh C:i");
    EXPECT_EQ(grouped({}), "");
}

TEST(PhotoGroup, ProposesOnlyPlainCopiesAndShrinksWithoutRescoring)
{
    const PhotoGroup group = PhotoGroup::make(PhotoGroupKind::Duplicate,
                                              {
                                                  {.id = "plain", .fileSize = 1, .sharpness = 10},
                                                  {.id = "heavier", .fileSize = 2, .sharpness = 10},
                                                  {.id = "edited", .isEdited = true, .sharpness = 10},
                                                  {.id = "favourite", .isFavorite = true, .sharpness = 10},
                                                  {.id = "best", .sharpness = 100},
                                              });
    const auto id = [](const char *value) { return Field(&PhotoMetrics::id, value); };
    EXPECT_THAT(group.photos, ElementsAre(id("best"), id("favourite"), id("edited"), id("heavier"), id("plain")));
    EXPECT_EQ(group.id(), "Duplicadas-best");

    const PhotoGroup similar{PhotoGroupKind::Similar, {{.id = "x"}, {.id = "y"}}, {}};
    const PhotoGroup clutter{PhotoGroupKind::Clutter, {{.id = "v"}, {.id = "w"}}, {}};
    EXPECT_THAT(PhotoGrouper::preselected(std::array{group, similar, clutter}),
                UnorderedElementsAre("heavier", "plain"));
    EXPECT_EQ(clutter.bestID(), std::nullopt);

    EXPECT_EQ(group.removing({"best"})->bestID(), "favourite");
    EXPECT_EQ(group.removing({"best"})->scores, group.scores);
    EXPECT_FALSE(similar.removing({"x"}));
    EXPECT_TRUE(clutter.removing({"v"}));
    EXPECT_FALSE(clutter.removing({"v", "w"}));
}
