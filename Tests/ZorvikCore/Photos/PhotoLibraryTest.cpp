#include "ZorvikCore/Photos/PhotoLibrary.h"

#include "Support/Photos.h"
#include "Support/Testing.h"

namespace {

QStringList listed(std::optional<size_t> limit = {}, bool PhotoAsset::*flag = nullptr)
{
    QStringList ids;
    for (const PhotoAsset &asset : PhotoLibrary().newest(limit)) {
        if (!flag || asset.*flag)
            ids.append(asset.id);
    }
    return ids;
}

QByteArray sidecar(const QByteArray &attribute)
{
    return R"(<?xml version="1.0"?><x:xmpmeta xmlns:x="adobe:ns:meta/">)"
           R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description rdf:about="" )"
           R"(xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmlns:crs="http://ns.adobe.com/camera-raw-settings/1.0/" )"
        + attribute + "/></rdf:RDF></x:xmpmeta>";
}

} // namespace

TEST(PhotoLibrary, ListsEachRealPhotoOnceNewestFirst)
{
    Home::age(Photos::add("trip/touched.JPG", "Dune"), days(1));
    Home::age(Photos::copy("trip/touched.JPG", "100%41 caf\xe9.jpeg"), days(2));
    Photos::copy("trip/touched.JPG", "taken.jpg");
    Photos::tag("taken.jpg",
                {"set Exif.Photo.DateTimeOriginal 2019:07:01 12:00:00", "set Exif.Photo.OffsetTimeOriginal +02:00"});
    for (const char *other : {".hidden/a.jpg", ".a.jpg", "Old.photoslibrary/a.jpg", "film.mov"})
        Photos::copy("taken.jpg", other);
    Home::link("Pictures/a link.jpg", Photos::path("taken.jpg"));
    Home::link("Pictures/linked", Photos::path("trip"));
    Home::shell("ln Pictures/taken.jpg Pictures/twin.jpg");

    EXPECT_THAT(listed(), ElementsAre("trip/touched.JPG", "100%2541 caf%E9.jpeg", "taken.jpg"));
    EXPECT_THAT(listed(1), ElementsAre("trip/touched.JPG"));
    EXPECT_TRUE(PhotoLibrary().asset("100%2541 caf%E9.jpeg"));
    EXPECT_FALSE(PhotoLibrary().asset("a link.jpg"));
    EXPECT_EQ(PhotoLibrary().asset("taken.jpg")->date, std::chrono::sys_days(2019y / 7 / 1) + 10h);
}

TEST(PhotoLibrary, ReadsTheTagsOfEveryFormat)
{
    for (const char *name : {"a.jpg", "a.png", "a.webp", "a.tiff"}) {
        Photos::add(name, "Dune");
        Photos::tag(name, {"set Exif.Photo.DateTimeOriginal 2019:07:01 12:00:00", "set Xmp.xmp.Rating 5"});
    }
    Home::shell("heif-enc Pictures/a.jpg -o Pictures/a.heic");
    EXPECT_THAT(PhotoLibrary().newest({}),
                AllOf(SizeIs(5),
                      Each(AllOf(Field(&PhotoAsset::date, std::chrono::sys_days(2019y / 7 / 1) + 12h),
                                 Field(&PhotoAsset::isFavorite, true)))));
}

TEST(PhotoLibrary, KnowsFavouritesEditsScreenshotsAndBursts)
{
    Photos::add("plain.jpg", "Dune");
    const auto tagged = [](const char *name, const QByteArrayList &commands) {
        Photos::copy("plain.jpg", name);
        Photos::tag(name, commands);
    };
    const auto beside = [](const char *name, const char *sidecarName, const QByteArray &contents) {
        Photos::copy("plain.jpg", name);
        Home::write(Photos::path(sidecarName), contents);
    };
    tagged("four.jpg", {"set Xmp.xmp.Rating 4"});
    beside("five.jpg", "five.jpg.xmp", sidecar(R"(xmp:Rating="5")"));
    tagged("history.jpg", {"set Xmp.xmpMM.History XmpSeq cropped"});
    beside("developed.jpg", "developed.xmp", sidecar(R"(crs:Exposure2012="+0.5")"));
    beside("adjusted.jpg", "adjusted.AAE", "");
    tagged("commented.jpg", {"set Exif.Photo.UserComment Screenshot"});
    Photos::copy("plain.jpg", "Capturas de pantalla/a.jpg");
    Photos::copy("plain.jpg", "Screen_Shot_1.jpg");
    tagged("android.jpg", {"reg GCamera http://ns.google.com/photos/1.0/camera/", "set Xmp.GCamera.BurstID one"});
    tagged("iphone.jpg",
           {"set Exif.Photo.MakerNote Undefined 65 112 112 108 101 32 105 79 83 0 0 1 77 77 0 1 "
            "0 11 0 2 0 0 0 6 0 0 0 32 0 0 0 0 65 66 45 49 50 0"});

    EXPECT_THAT(listed({}, &PhotoAsset::isFavorite), ElementsAre("five.jpg"));
    EXPECT_THAT(listed({}, &PhotoAsset::isEdited),
                UnorderedElementsAre("history.jpg", "developed.jpg", "adjusted.jpg"));
    EXPECT_THAT(listed({}, &PhotoAsset::isScreenshot),
                UnorderedElementsAre("commented.jpg", "Capturas de pantalla/a.jpg", "Screen_Shot_1.jpg"));
    EXPECT_EQ(PhotoLibrary().asset("android.jpg")->burstID, "one");
    EXPECT_EQ(PhotoLibrary().asset("iphone.jpg")->burstID, "AB-12");
    EXPECT_EQ(PhotoLibrary().asset("plain.jpg")->burstID, std::nullopt);
}
