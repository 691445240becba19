#include "ZorvikCore/Disk/DiskScanner.h"

#include "Support/Testing.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

void ignore(size_t, size_t) {}

} // namespace

TEST(DiskScanner, MeasuresEveryChildButLinksAndPutsTheLargestFirst)
{
    Home::write("disk/one byte", "x");
    Home::file("disk/.hidden", 3);
    Home::file("disk/folder/a", 1);
    Home::file("disk/folder/deep/.b", 4);
    Home::file("disk/Tool.app/Contents/tool", 4);
    Home::link("disk/link", "folder");

    std::vector<std::pair<size_t, size_t>> reports;
    const auto report = [&](size_t finished, size_t listed) { reports.emplace_back(finished, listed); };
    EXPECT_THAT(DiskScanner::contents(Home::path("disk"), 8, report),
                ElementsAre(DiskEntry{Home::path("disk/folder"), 5 * Home::block, true},
                            DiskEntry{Home::path("disk/Tool.app"), 4 * Home::block, false},
                            DiskEntry{Home::path("disk/.hidden"), 3 * Home::block, false},
                            DiskEntry{Home::path("disk/one byte"), Home::block, false}));

    EXPECT_THAT(DiskScanner::contents(Home::path("disk"), 0, report), IsEmpty());
    EXPECT_THAT(DiskScanner::contents(Home::lock("disk"), 8, report), IsEmpty());
    EXPECT_THAT(reports, ElementsAre(Pair(1, 5), Pair(2, 5), Pair(3, 5), Pair(4, 5), Pair(5, 5)));
}

TEST(DiskScanner, AfterAStopOnlyTheChildrenUnderWayFinish)
{
    for (int i = 0; i < 40; ++i)
        Home::file(Path("disk") / std::to_string(i) / "file");
    std::stop_source stop;
    const auto cancel = [&](size_t, size_t) { stop.request_stop(); };
    EXPECT_THAT(DiskScanner::contents(Home::path("disk"), 3, cancel, stop.get_token()), SizeIs(AllOf(Ge(1), Le(3))));
}

TEST(DiskScanner, CountsNoOtherVolumeHoweverDeepItIsMounted)
{
    const Path elsewhere = Home::file("elsewhere/large", 100).parent_path();
    Home::file("disk/folder/own", 2);
    const std::array mountPoints{Home::folder("disk/volume"), Home::folder("disk/folder/deep/volume")};

    // In a process of its own, since only one without threads may enter a user namespace.
    constexpr int cannotMount = 77;
    const pid_t child = fork();
    if (child == 0) {
        const auto bind = [&](const Path &at) { return mount(elsewhere.c_str(), at.c_str(), "", MS_BIND, "") == 0; };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !std::ranges::all_of(mountPoints, bind))
            _exit(cannotMount);
        EXPECT_THAT(DiskScanner::contents(Home::path("disk"), 8, ignore),
                    ElementsAre(DiskEntry{Home::path("disk/folder"), 2 * Home::block, true}));
        _exit(HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WEXITSTATUS(status) == cannotMount)
        GTEST_SKIP() << "This system lets no user mount anything";
    EXPECT_EQ(status, 0);
}
