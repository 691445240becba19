#include "ZorvikCore/Maintenance/MaintenanceRunner.h"

#include "Support/Testing.h"

namespace {

void cache(const Path &folder, std::chrono::seconds age)
{
    Home::file(folder / "deep/inside/data");
    Home::age(folder, age);
}

QStringList unusedCaches()
{
    return names(MaintenanceRunner(Home::path(), {}).candidates(MaintenanceTask::UnusedCaches, Home::now()).items);
}

} // namespace

TEST(MaintenanceRunner, TakesOnlySafeCachesUnusedForMoreThanThirtyDays)
{
    cache("Library/Caches/old", days(30) + 1s);
    cache("Library/Caches/borderline", days(30));
    cache("Library/Caches/firefox", days(400));
    EXPECT_THAT(unusedCaches(), ElementsAre("old"));
}

TEST(MaintenanceRunner, LooksInsideEveryCacheFolder)
{
    cache(".cache/evolution", days(60));
    // The host's folder first: once the Mac's is there, it is the one scanned.
    for (const Path root : {".cache", "Library/Caches"}) {
        for (const char *name : {"old", "written", "read", "closed"})
            cache(root / name, days(60));
        Home::shell("touch -m -d '29 days ago' " + QByteArray(root.c_str()) + "/written/deep/inside/data");
        Home::shell("touch -a -d '29 days ago' " + QByteArray(root.c_str()) + "/read/deep/inside/data");
        Home::file(root / "closed/visible");
        Home::age(root / "closed", days(60));
        Home::lock(root / "closed/deep");

        EXPECT_THAT(unusedCaches(), ElementsAre("old")) << root;
        EXPECT_THAT(unusedCaches(), ElementsAre("old")) << root << ": looking must not count as use";
    }
}

TEST(MaintenanceRunner, NeverTakesTheHomeForTheTemporaryFolder)
{
    Home::age(Home::file("thesis.odt"), days(4));
    const MaintenanceRunner runner(Home::path(), Home::link("tmp", Home::path()));
    EXPECT_THAT(runner.run(MaintenanceTask::TemporaryFiles).removed, IsEmpty());
}
