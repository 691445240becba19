#include "ZorvikCore/Disk/Walker.h"

#include "Support/Testing.h"
#include "ZorvikCore/Disk/FileSizer.h"

#include <numeric>
#include <set>
#include <thread>

using Walker::Entry;
using Walker::Outcome;
using Walker::Step;

namespace {

Path makeWideTree()
{
    for (int i = 0; i < 600; ++i)
        Home::file(Path("tree") / std::to_string(i % 7) / std::to_string(i % 50) / std::to_string(i % 120)
                   / std::to_string(i));
    return Home::path("tree");
}

} // namespace

TEST(Walker, CollectsInParallelWhatWalkingMeetsInOrder)
{
    const Path tree = makeWideTree();
    std::vector<Path> walked;
    const Outcome outcome = Walker::walk(tree, {}, [&](const Entry &entry) {
        walked.push_back(entry.path());
        return Step::Continue;
    });
    EXPECT_EQ(outcome, Outcome::Complete);
    EXPECT_EQ(walked, std::vector<Path>(std::filesystem::recursive_directory_iterator(tree), {}));
    EXPECT_EQ(Walker::collect(tree, {}, [](const Entry &entry) { return std::optional(entry.path()); }), walked);
}

TEST(Walker, WalksEachBranchWithEverythingBelowItAFewAtATimeAndInOrder)
{
    const Path tree = makeWideTree();
    Home::file("tree/top");
    const std::vector<Path> branches = Walker::list(tree);

    std::mutex lock;
    std::set<size_t> underWay;
    size_t mostUnderWay = 0;
    std::vector<size_t> endedBefore(branches.size());
    std::vector<size_t> ended;
    std::vector<std::set<Path>> visited(branches.size());
    std::atomic<bool> isEnding = false;
    std::stop_source stop;
    const auto visit = [&](const Entry &entry) {
        const std::scoped_lock guard(lock);
        if (entry.depth() == 1) {
            endedBefore[entry.branch()] = ended.size();
            underWay.insert(entry.branch());
            mostUnderWay = std::max(mostUnderWay, underWay.size());
        }
        EXPECT_TRUE(underWay.contains(entry.branch())) << entry.path();
        visited[entry.branch()].insert(entry.path());
        return Step::Continue;
    };
    const auto end = [&](size_t branch) {
        EXPECT_FALSE(isEnding.exchange(true));
        {
            const std::scoped_lock guard(lock);
            underWay.erase(branch);
            ended.push_back(branch);
        }
        isEnding = false;
    };
    EXPECT_EQ(Walker::walkEach(tree, branches, 3, {}, visit, end), Outcome::Complete);

    EXPECT_LE(mostUnderWay, 3);
    for (size_t branch = 3; branch < branches.size(); ++branch)
        EXPECT_GE(endedBefore[branch], branch - 2) << "taken out of turn: " << branch;
    std::vector<size_t> everyBranch(branches.size());
    std::iota(everyBranch.begin(), everyBranch.end(), 0);
    EXPECT_THAT(ended, UnorderedElementsAreArray(everyBranch));
    for (size_t branch = 0; branch < branches.size(); ++branch) {
        std::set<Path> below{branches[branch]};
        if (std::filesystem::is_directory(branches[branch]))
            below.insert(std::filesystem::recursive_directory_iterator(branches[branch]), {});
        EXPECT_EQ(visited[branch], below) << branches[branch];
    }

    // A stop lets the branches under way end, and takes no other.
    ended.clear();
    const auto stopAtFirstEnd = [&](size_t branch) {
        stop.request_stop();
        ended.push_back(branch);
    };
    const auto pass = [](const Entry &) { return Step::Continue; };
    EXPECT_EQ(Walker::walkEach(tree, branches, 2, {.stop = stop.get_token()}, pass, stopAtFirstEnd), Outcome::Stopped);
    EXPECT_THAT(ended, SizeIs(2));
}

TEST(Walker, StopsWhenAskedAndSurvivesATreeThatVanishes)
{
    const Path tree = makeWideTree();
    std::stop_source stop;
    int visited = 0;
    const auto stopAtTen = [&](const Entry &) {
        if (++visited == 10)
            stop.request_stop();
        return Step::Continue;
    };
    EXPECT_EQ(Walker::walk(tree, {.stop = stop.get_token()}, stopAtTen), Outcome::Stopped);
    EXPECT_EQ(visited, 10);

    const std::jthread remover([&tree] { std::filesystem::remove_all(tree); });
    while (FileSystem::exists(tree))
        EXPECT_LE(FileSizer::size(tree), 600 * Home::block);
}

TEST(FileSizer, CountsTheAllocatedBlocksOfEveryReadableRegularFile)
{
    const Path oneByte = Home::write("tree/one byte", "x");
    Home::file("tree/.hidden", 2);
    Home::file("tree/Tool.app/Contents/\xff\xfe", 4);
    std::filesystem::create_hard_link(oneByte, Home::path("tree/same byte"));
    std::filesystem::resize_file(Home::write("tree/sparse", ""), 1'000'000'000);
    Home::file("tree/closed/unseen", 8);
    Home::lock("tree/closed");
    Home::fifo("tree/pipe");
    Home::link("tree/loop", "loop");
    Home::link("tree/up", "..");

    EXPECT_EQ(FileSizer::size(Home::path("tree")), 8 * Home::block);
    EXPECT_EQ(FileSizer::size(oneByte), Home::block);
    for (const Path &nothing : {Home::link("link", "tree"), Home::folder("empty"), Home::path("missing")})
        EXPECT_EQ(FileSizer::size(nothing), 0) << nothing;
}

TEST(FileSizer, ReachesBelowTheLongestPathThatTheSystemTakes)
{
    Home::shell("python3 -c 'import os\nfor _ in range(40): os.mkdir(\"d\" * 200); os.chdir(\"d\" * 200)\n"
                "open(\"file\", \"w\").write(\"x\")'");
    EXPECT_EQ(FileSizer::size(Home::path()), Home::block);
}
