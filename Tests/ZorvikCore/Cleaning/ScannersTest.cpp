#include "Support/Testing.h"
#include "ZorvikCore/Cleaning/Scanners/ArtifactScanner.h"
#include "ZorvikCore/Cleaning/Scanners/CacheScanner.h"
#include "ZorvikCore/Cleaning/Scanners/DeveloperScanner.h"
#include "ZorvikCore/Cleaning/Scanners/DownloadsScanner.h"
#include "ZorvikCore/Cleaning/Scanners/InstallerScanner.h"
#include "ZorvikCore/Cleaning/Scanners/LargeFileScanner.h"
#include "ZorvikCore/Cleaning/Scanners/LogScanner.h"
#include "ZorvikCore/Cleaning/Scanners/TempScanner.h"
#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikPlatform/Linux/Tools/DiskImages.h"

#include <map>

using enum Safety;

namespace {

template <typename Note = decltype(_)>
auto item(const char *name, const char *category, Safety safety, Note note = _)
{
    return AllOf(Property(&ScanItem::name, name), FieldsAre(_, _, category, _, safety, note));
}

Path oldFile(const Path &relative, qint64 blocks, std::chrono::seconds age)
{
    return Home::age(Home::file(relative, blocks), age);
}

} // namespace

TEST(CacheScanner, JudgesEachCacheByItsNameAndLastUse)
{
    const Path caches = "Library/Caches";
    for (const char *skipped : {"com.apple.Safari", ".DS_Store", "Homebrew", "pip"})
        Home::file(caches / skipped);
    Home::folder(caches / "empty");
    Home::link(caches / "link", Home::file("elsewhere"));
    oldFile(caches / "Firefox", 5, days(700));
    oldFile(caches / "com.microsoft.teams.ShipIt", 4, days(700));
    oldFile(caches / "com.applesauce", 3, days(3));
    oldFile(caches / ".recent", 2, days(3) - 1s);

    EXPECT_THAT(CacheScanner(Home::path()).scan(Home::now()),
                ElementsAre(item("Firefox", "Caché", Keep, "Podrías tener que volver a iniciar sesión"),
                            item("com.microsoft.teams.ShipIt", "Caché", Safe),
                            item("com.applesauce", "Caché", Safe, "La app lo vuelve a crear sola"),
                            item(".recent", "Caché", Keep, "La app lo usó en los últimos 3 días")));
}

TEST(TempScanner, OffersOnlyWhatIsKnownToBeUntouchedThroughout)
{
    for (const char *file : {"idle/deep/a", "idle/b", "busy/deep/.log", "partly closed/a", "partly closed/closed/b",
                             ".hidden", "com.apple.x", "young"})
        Home::file(Path("t") / file);
    Home::age("t", days(1));
    Home::age("t/busy/deep/.log", 1h);
    Home::age("t/young", days(1) - 1s);
    Home::lock("t/partly closed/closed");

    EXPECT_THAT(TempScanner(Home::path("t"), days(1)).scan(Home::now()),
                ElementsAre(ScanItem{Home::path("t/idle"), 2 * Home::block, "Temporal", std::nullopt, Safe,
                                     "Archivo de trabajo que ya nadie usa"}));
}

TEST(TempScanner, LeavesOtherUsersEntriesAlone)
{
    EXPECT_THAT(TempScanner("/usr/share/common-licenses", 0s).scan(Home::now()), IsEmpty());
}

TEST(LogScanner, ListsOldFilesAtAnyDepth)
{
    oldFile("Library/Logs/DiagnosticReports/Retired/a.ips", 2, days(31));
    oldFile("Library/Logs/App/.empty.log", 0, days(31));
    oldFile("Library/Logs/on the line.log", 1, days(30));
    oldFile("Library/Logs/.DS_Store", 1, days(99));
    Home::age(Home::fifo("Library/Logs/pipe"), days(99));

    EXPECT_THAT(LogScanner(Home::path()).scan(30, Home::now()),
                ElementsAre(item("a.ips", "Informe de fallo", Safe, "Más de 30 días de antigüedad"),
                            item(".empty.log", "Registro", Safe)));
}

TEST(DownloadsScanner, ListsWhatIsLargeOrLongUnused)
{
    Home::file("Downloads/large folder/part", 4);
    oldFile("Downloads/old.dmg", 3, days(91));
    oldFile("Downloads/old.pdf", 2, days(91));
    oldFile("Downloads/on the line.pdf", 3, days(90));
    oldFile("Downloads/empty", 0, days(91));
    Home::file("Downloads/.hidden", 9);

    EXPECT_THAT(DownloadsScanner(Home::path()).scan(4 * Home::block, 90, Home::now()),
                ElementsAre(item("large folder", "Descarga", Keep), item("old.dmg", "Descarga", Safe),
                            item("old.pdf", "Descarga", Review)));
}

TEST(DownloadsScanner, MeasuresTheTrash)
{
    const DownloadsScanner scanner(Home::path());
    EXPECT_EQ(scanner.trashSize(), 0);
    Home::file(".local/share/Trash/files/.hidden", 2);
    EXPECT_EQ(scanner.trashSize(), 2 * Home::block);
    Home::lock(".local/share/Trash/files");
    EXPECT_EQ(scanner.trashSize(), std::nullopt);
}

TEST(DeveloperScanner, ListsBuildProductsIdleSimulatorsAndPackageCaches)
{
    const Path devices = "Library/Developer/CoreSimulator/Devices";
    const auto booted = [](std::chrono::seconds age) { return Dates::toDateTime(Home::now() - age); };
    Home::writePropertyList(devices / "idle/device.plist", {{"name", "iPhone"}, {"lastBootedAt", booted(days(90))}});
    Home::file(devices / "idle/data", 5);
    Home::writePropertyList(devices / "busy/device.plist", {{"name", "iPad"}, {"lastBootedAt", booted(days(89))}});
    Home::writePropertyList(devices / "nameless/device.plist", {{"name", 7}});
    Home::write(devices / "damaged/device.plist", "<plist><dict><key>");
    Home::fifo(devices / "pipe/device.plist");
    Home::file("Library/Developer/Xcode/DerivedData/App/a.o", 3);
    Home::file(".npm/_cacache/a", 3);
    Home::file(".cache/pip/a", 2);

    EXPECT_THAT(DeveloperScanner(Home::path()).scan(Home::now()),
                ElementsAre(item("idle", "Simulador: iPhone", Review), item("App", "Xcode DerivedData", Safe),
                            item("_cacache", "Caché de npm", Review), item("pip", "Caché de pip", Review),
                            item("nameless", "Simulador: Simulador", Review)));
}

TEST(LargeFileScanner, ListsEachVisibleLargeFileOnce)
{
    Home::write(".config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Documents/Descargas\"\n");
    oldFile("Documents/a/b/film.mov", 3, days(40));
    Home::file("Music/song", 2);
    Home::file("Documents/Descargas/photo.png", 2);
    for (const char *skipped : {"Desktop/Tool.app/big", "Desktop/.hidden/big", "Pictures/big"})
        Home::file(skipped, 9);
    Home::file("Desktop/small", 1);

    EXPECT_THAT(LargeFileScanner(Home::path()).scan(2 * Home::block),
                ElementsAre(item("film.mov", "Videos · Documents", Review),
                            item("photo.png", "Imágenes · Downloads", Keep), item("song", "Otros · Music", Keep)));
}

TEST(InstallerScanner, JudgesEachInstaller)
{
    Home::write("sys/block/loop0/loop/backing_file",
                oldFile("Downloads/Firefox.iso", 6, days(99)).c_str() + QByteArray("\n"));
    Home::folder("sys/block/loop1");
    oldFile("Downloads/Firefox 120.0.dmg", 5, days(1));
    oldFile("Desktop/setup.ZIP", 4, days(45));
    oldFile("Desktop/new.pkg", 3, days(30) - 1s);
    oldFile("Desktop/old.mpkg", 2, days(30));
    for (const char *skipped : {"Desktop/a.gz", "Desktop/.a.dmg", "Desktop/sub/a.dmg"})
        oldFile(skipped, 1, days(99));
    oldFile("Desktop/recent.tar.gz", 1, days(29));

    const auto attached = Tools::hdiutil({.arguments = {"info", "-plist"}}, Home::path("sys"));
    const InstallerScanner scanner(Home::path(), QStringList{"Firefox"},
                                   InstallerScanner::mountedImages(attached->output));
    EXPECT_THAT(scanner.scan(30, Home::now()),
                ElementsAre(item("Firefox.iso", "Imagen de disco", Keep),
                            item("Firefox 120.0.dmg", "Imagen de disco", Safe,
                                 "Ya tienes instalada Firefox: el instalador no hace falta"),
                            item("setup.ZIP", "Archivo comprimido", Review,
                                 "Sin abrir hace 45 días; comprueba que no lo necesites"),
                            item("new.pkg", "Instalador", Review), item("old.mpkg", "Instalador", Safe)));
}

TEST(InstallerScanner, MatchesTheLongestNameThatBeginsTheInstallers)
{
    const QStringList apps{"VLC", "Micro", "Microsoft", "MICROSOFT", "Café Ya"};
    EXPECT_EQ(InstallerScanner::installedMatch("Microsoft_Installer.pkg", apps), "Microsoft");
    EXPECT_EQ(InstallerScanner::installedMatch("cafe\u0301-ya-2.dmg", apps), "Café Ya");
    EXPECT_EQ(InstallerScanner::installedMatch("vlc-3.0.dmg", apps), std::nullopt);
    EXPECT_EQ(InstallerScanner::installedMatch("mic.ro", apps), std::nullopt);
}

TEST(Scanners, LookingTwiceSeesTheSameAndLeavesEveryAccessDate)
{
    for (const char *file : {".cache/app/sub/a", ".cache/pip/a", "Library/Logs/app/a.log", "Downloads/folder/a",
                             "Desktop/a.pkg/b", "t/old/a", "code/package.json", "code/node_modules/a/b",
                             "code/__pycache__/a.pyc", "Applications/A.app/Contents/MacOS/A"})
        Home::file(file);
    Home::writePropertyList("Applications/A.app/Contents/Info.plist", {{"CFBundleIdentifier", "a.b.c"}});
    Home::writePropertyList("Library/Developer/CoreSimulator/Devices/x/device.plist", {});
    Home::age("", days(100));

    const auto scanAll = [home = Home::path(), now = Home::now()] {
        return std::vector{
            CacheScanner(home).scan(now),         TempScanner(home / "t", days(1)).scan(now),
            LogScanner(home).scan(30, now),       DownloadsScanner(home).scan(1, 90, now),
            DeveloperScanner(home).scan(now),     LargeFileScanner(home).scan(0),
            InstallerScanner(home).scan(30, now), ArtifactScanner({home / "code"}, PathGuard(home)).scan(now)};
    };
    const auto first = scanAll();
    EXPECT_THAT(first, Each(Not(IsEmpty())));
    EXPECT_EQ(scanAll(), first);

    const auto touched = Walker::collect(Home::path(), {}, [](const Walker::Entry &entry) {
        return entry.status()->accessed == Home::now() - days(100) ? std::nullopt : std::optional(entry.path());
    });
    EXPECT_THAT(touched, IsEmpty());
}
