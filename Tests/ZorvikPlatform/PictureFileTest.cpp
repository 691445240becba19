#include "ZorvikPlatform/PictureFile.h"

#include "Support/Photos.h"
#include "Support/Testing.h"

#include <sys/resource.h>

namespace {

constexpr const char *formats[] = {"a.jpg", "a.png", "a.heic", "a.webp", "a.tiff", "a.gif"};
constexpr auto redOverBlue = "-size 400x100 xc:red xc:blue -append -depth 8";

} // namespace

TEST(PictureFile, ReadsEveryFormatFittedAndNeverEnlarged)
{
    for (const char *name : formats) {
        SCOPED_TRACE(name);
        const Path file = Photos::make(name, redOverBlue);
        const auto picture = PictureFile::read(file, 100);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->fullSize, QSize(400, 200));
        EXPECT_EQ(picture->image.size(), QSize(100, 50));
        EXPECT_GT(picture->image.pixelColor(50, 10).red(), 220);
        EXPECT_GT(picture->image.pixelColor(50, 40).blue(), 220);
        EXPECT_EQ(PictureFile::read(file, 1024)->image.size(), QSize(400, 200));
    }
}

TEST(PictureFile, IsTurnedUpright)
{
    const Path file = Photos::make("a.jpg", redOverBlue);
    Photos::tag("a.jpg", {"set Exif.Image.Orientation 6"});

    const auto picture = PictureFile::read(file, 100);
    EXPECT_EQ(picture->fullSize, QSize(200, 400));
    ASSERT_EQ(picture->image.size(), QSize(50, 100));
    EXPECT_GT(picture->image.pixelColor(40, 50).red(), 220);
}

TEST(PictureFile, WhatIsCutShortOrNoPictureIsNothing)
{
    for (const char *name : formats) {
        const QByteArray whole = Home::read(Photos::add(name, "Dune"));
        EXPECT_FALSE(PictureFile::read(Home::write("half", whole.first(whole.size() / 2)), 1024)) << name;
    }

    // The end of the thumbnail in its header is not the picture's end.
    Photos::add("a-thumb.jpg", "Dune", "-resize 40x");
    Home::shell("exiv2 -it Pictures/a.jpg");
    EXPECT_FALSE(PictureFile::read(Home::write("most", Home::read("Pictures/a.jpg").chopped(2000)), 1024));

    EXPECT_FALSE(PictureFile::read(Home::write("text.jpg", "Dear diary"), 1024));
    EXPECT_FALSE(PictureFile::read(Home::write("empty.jpg", ""), 1024));
    EXPECT_FALSE(PictureFile::read(Home::fifo("pipe.jpg"), 1024));
}

TEST(PictureFile, AHeaderThatClaimsAHugeSizeCostsNoMemory)
{
    QByteArray jpeg = Home::read(Photos::add("a.jpg", "Dune"));
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60"); // 60,000 × 60,000
    QByteArray gif = Home::read(Photos::add("a.gif", "Dune"));
    gif.replace(6, 4, "\x60\xEA\x60\xEA");

    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKilobytes();
    EXPECT_FALSE(PictureFile::read(Home::write("huge.jpg", jpeg), 1024));
    EXPECT_FALSE(PictureFile::read(Home::write("huge.gif", gif), 1024));
    EXPECT_LT(peakKilobytes() - before, 50'000);
}
