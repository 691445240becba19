#include "Support/Photos.h"
#include "Support/Testing.h"
#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikCore/Photos/PhotoLibraryService.h"

namespace {

PhotoLibraryService::ScanResult scan(const PhotoLibrary &library = PhotoLibrary())
{
    return PhotoLibraryService::scan(library, {}, true, [](qint64, qint64) {});
}

/// Best first.
std::vector<QStringList> duplicates()
{
    const auto result = scan();
    EXPECT_EQ(result.skipped, 0);
    std::vector<QStringList> lists;
    for (const PhotoGroup &group : PhotoGrouper::group(result.photos, Dates::now())) {
        if (group.kind != PhotoGroupKind::Duplicate)
            continue;
        lists.emplace_back();
        for (const PhotoMetrics &photo : group.photos)
            lists.back().append(photo.id);
    }
    return lists;
}

void addTiny(int count)
{
    Photos::make("0.png", "-size 8x8 xc:red");
    for (int i = 1; i < count; ++i)
        Photos::copy("0.png", std::to_string(i) + ".png");
}

} // namespace

TEST(PhotoScan, GroupsCopiesBehindTheirOriginal)
{
    std::vector<Matcher<QStringList>> expected;
    for (const QByteArray name : {"Dune", "LadyBird", "Storm", "Wood"}) {
        const std::string stem = name.toStdString();
        const QByteArray original = Photos::copy(Photos::photograph(name), stem + ".jpg").c_str();
        Photos::make(stem + "-mail.jpg", original + " -quality 40");
        Photos::make(stem + "-web.webp", original + " -resize 900x");
        Photos::make(stem + "-small.png", original + " -resize 500x");
        expected.push_back(ElementsAre(name + ".jpg", _, _, _));
    }
    Photos::make("Dune-blurred.jpg", "Pictures/Dune.jpg -blur 0x6");
    EXPECT_THAT(duplicates(), UnorderedElementsAreArray(expected));
}

TEST(PhotoScan, PicturesThatOnlyResembleEachOtherAreNeverDuplicates)
{
    const QByteArray lines = QByteArray("Lorem ipsum dolor sit amet, consectetur adipiscing elit\\n").repeated(25);
    const QByteArray screen = "-size 1920x1080 xc:#eee -fill navy -draw 'rectangle 0,0 300,1080' -font Inter-Regular "
                              "-pointsize 14 -annotate +340+80 '"
        + lines + "' -annotate +340+800 ";
    const QByteArray dune = Photos::photograph("Dune").c_str();
    const QByteArray frames = "-size 200x200 -seed 1 plasma: xc:";
    const struct {
        std::string name;
        QByteArray common, one, other;
    } pairs[] = {
        {"figure.png", screen, "'Total: 130.00'", "'Total: 180.00'"},
        {"page.jpg", "-size 620x877 xc:white -font Inter-Regular -pointsize 16 -annotate +60+60 ", "'" + lines + "'",
         "'" + QByteArray(lines).replace("dolor sit", "sit dolor") + "'"},
        {"dark.jpg", "-size 800x600 xc:#080808 -attenuate 0.3 -seed ", "1 +noise Gaussian", "2 +noise Gaussian"},
        {"sky.jpg", "-size 800x600 gradient:#4a86d8-", "#b5d3f2", "#b7d5f2"},
        {"blink.jpg", dune, "", " -fill black -draw 'ellipse 800,200 6,3 0,360'"},
        {"tint.jpg", dune + " -flop", "", " -modulate 100,70"},
        {"logo.png", "-size 200x200 xc:none -fill ", "black -draw 'circle 99,99 99,20'",
         "white -draw 'circle 99,99 99,20'"},
        {"animation.gif", frames, "red", "blue"},
        {"pages.tiff", frames, "red -flip", "blue -flip"},
    };
    for (const auto &[name, common, one, other] : pairs) {
        Photos::make("one " + name, common + one);
        Photos::make("other " + name, common + other);
    }
    Photos::copy("one figure.png", "same figure.png");
    Photos::copy("one animation.gif", "same animation.gif");

    EXPECT_THAT(duplicates(),
                UnorderedElementsAre(UnorderedElementsAre("one figure.png", "same figure.png"),
                                     UnorderedElementsAre("one animation.gif", "same animation.gif")));
}

TEST(PhotoScan, SkipsWhatIsDamagedAndLeavesAccessDatesAlone)
{
    Home::write("Pictures/cut.jpg", Home::read(Photos::add("a.jpg", "Dune")).first(9000));
    Home::write("Pictures/text.jpg", "Dear diary");
    Home::write("Pictures/a.xmp", "");
    for (const char *name : {"b.jpg", "a.heic", "a.tiff"})
        Photos::add(name, "Dune");
    Home::age("Pictures", days(400));
    const QByteArray accessDates = "cd Pictures; stat -c '%n %x' . a.jpg b.jpg a.heic a.tiff a.xmp cut.jpg text.jpg";
    const QByteArray before = Home::shell(accessDates);

    EXPECT_THAT(scan(), FieldsAre(SizeIs(4), 2, 0, 0));
    EXPECT_EQ(Home::shell(accessDates), before);
}

TEST(PhotoScan, ReportsEveryTenthPhotoAndStartsNoneAfterAStop)
{
    std::vector<std::pair<qint64, qint64>> reports;
    const auto report = [&](qint64 done, qint64 total) { reports.emplace_back(done, total); };
    EXPECT_THAT(PhotoLibraryService::scan(PhotoLibrary(), {}, true, report).photos, IsEmpty());

    addTiny(30);
    EXPECT_THAT(PhotoLibraryService::scan(PhotoLibrary(), 25, true, report).photos, SizeIs(25));
    EXPECT_THAT(reports, ElementsAre(Pair(10, 25), Pair(20, 25), Pair(25, 25)));

    std::stop_source source;
    const auto stop = [&](qint64, qint64) { source.request_stop(); };
    EXPECT_THAT(PhotoLibraryService::scan(PhotoLibrary(), {}, true, stop, source.get_token()).photos,
                SizeIs(AllOf(Ge(10U), Le(13U))));
}
