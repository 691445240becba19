#include "ZorvikCore/Cleaning/Trasher.h"

#include "Support/Testing.h"
#include "ZorvikCore/Cleaning/FinderTrash.h"
#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QDeadlineTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

RemovalResult trash(const std::vector<Path> &urls, const std::vector<Path> &roots,
                    const Trasher &trasher = Trasher::standard())
{
    std::vector<ScanItem> items;
    for (const Path &url : urls)
        items.push_back({.url = url, .size = 1500, .category = "Caché"});
    return trasher.trash(items, roots);
}

auto failure(const Path &url, auto reason)
{
    return FieldsAre(Field(&ScanItem::url, url), reason);
}

constexpr auto outside = "Fuera de las carpetas permitidas";

} // namespace

TEST(Trasher, WhatItMovesTheDesktopPutsBackExactly)
{
    const std::vector<Path> urls{
        Home::write("in/two words", "1"),
        Home::write("in/two%20words", "2"),
        Home::write("in/line\nfeed", "3"),
        Home::write("in/año", "4"),
        Home::write("in/a/same", "5"),
        Home::write("in/b/same", "6"),
        Home::link("in/link", Home::write("target", "7")),
        Home::link("in/dangling", "nowhere"),
        Home::write("in/folder/inner", "8").parent_path(),
    };
    const QByteArray inventory = "find in target -printf '%i %y %p %l\\n' | sort";
    const QByteArray before = Home::shell(inventory);

    EXPECT_THAT(trash(urls, {Home::path("in")}).failed, IsEmpty());
    EXPECT_THAT(Home::trashed(), SizeIs(urls.size()));
    EXPECT_EQ(Home::shell("find in target | sort"), "in\nin/a\nin/b\ntarget\n");

    for (size_t i = 0; i < urls.size(); ++i)
        Home::shell("echo 0 | trash-restore");
    EXPECT_EQ(Home::shell(inventory), before);
}

TEST(Trasher, MovesANameThatIsNotTextAndNotItsLookAlike)
{
    const Path lookAlike = Home::file("in/caf\uFFFD");
    EXPECT_THAT(trash({Home::file("in/caf\xe9")}, {Home::path("in")}).removed, SizeIs(1));
    EXPECT_TRUE(FileSystem::exists(Home::path(".local/share/Trash/files/caf\xe9")));
    EXPECT_TRUE(FileSystem::exists(lookAlike));
}

TEST(Trasher, GoesOnAfterFailuresAndLogsEveryAttemptInOrder)
{
    const Path root = Home::path("Library");
    const Path key = Home::file("Library/Keychains/login");
    const Path neighbour = Home::file("LibraryOld/x");
    const Path vanished = Home::path("Library/vanished");
    const Path tooLong = Home::file(root / std::string(255, 'n'));

    const RemovalResult result =
        trash({Home::file("Library/a"), key, root, neighbour, vanished, tooLong, Home::file("Library/b")}, {root});

    EXPECT_THAT(names(result.removed), ElementsAre("a", "b"));
    EXPECT_THAT(result.failed,
                ElementsAre(failure(key, "Contiene datos personales críticos"), failure(root, outside),
                            failure(neighbour, outside), failure(vanished, Ne("")), failure(tooLong, Ne(""))));
    EXPECT_THAT(Home::trashed(), ElementsAre("a", "b"));
    EXPECT_TRUE(FileSystem::exists(tooLong));
    EXPECT_EQ(
        summary(result),
        "Se movieron 2 elementos (3 KB) a la Papelera. 5 no se pudieron mover: login (Contiene datos personales críticos)");

    const auto entries = DeletionLog::shared().entries();
    ASSERT_THAT(entries, SizeIs(7));
    EXPECT_THAT(entries[0], FieldsAre(_, _, displayPath(root / "a"), 1500, "A la Papelera", std::nullopt));
    EXPECT_EQ(entries[2].failure, outside);
}

TEST(Trasher, AParentSwappedForALinkMovesNothingOutsideTheRoots)
{
    const Path scanned = Home::file("in/sub/thesis");
    const Path precious = Home::file("precious/thesis");
    std::filesystem::remove_all(scanned.parent_path());
    Home::link("in/sub", precious.parent_path());

    EXPECT_THAT(trash({scanned}, {Home::path("in")}).failed, ElementsAre(failure(scanned, outside)));
    EXPECT_TRUE(FileSystem::exists(precious));
}

TEST(Trasher, ARootThatIsALinkAllowsItsItemsButNotItself)
{
    const Path root = Home::link("in", Home::folder("real"));
    EXPECT_THAT(names(trash({Home::file("in/item"), root, Home::path("real")}, {root}).removed), ElementsAre("item"));

    const Path self = Home::link("real/self", ".");
    EXPECT_FALSE(Trasher::isAllowed(self, std::array{self}));
}

TEST(Trasher, OnlyEvictionMayTouchACloudPlaceholderInEitherLanguage)
{
    const std::vector urls{Home::file("Library/Mobile Documents/x/.a.icloud"), Home::file(".ssh/a.icloud")};
    const auto succeed = [](const Path &) { return std::expected<void, QString>(); };
    for (const auto language : {L10n::Language::Spanish, L10n::Language::English}) {
        L10n::setLanguage(language);
        EXPECT_THAT(trash(urls, {Home::path()}).removed, IsEmpty());
        EXPECT_THAT(names(trash(urls, {Home::path()}, Trasher::standard(Trasher::evictionAction(), succeed)).removed),
                    ElementsAre(".a.icloud"));
    }
}

TEST(Trasher, QuittingFinishesTheItemUnderWayAndStartsNoOther)
{
    std::jthread quitter;
    const auto quitMeanwhile = [&quitter](const Path &url) {
        quitter = std::jthread([] {
            Shutdown::begin();
            // The item under way is finished and logged by then; the refusal of the next may follow at any time.
            const auto entries = DeletionLog::shared().entries();
            ASSERT_THAT(entries, Not(IsEmpty()));
            EXPECT_EQ(entries.front().failure, std::nullopt);
        });
        while (!Shutdown::token().stop_requested())
            std::this_thread::yield();
        return Trash::move(url);
    };
    const auto result =
        trash({Home::file("in/a"), Home::file("in/b")}, {Home::path("in")}, Trasher::standard("x", quitMeanwhile));
    EXPECT_THAT(names(result.removed), ElementsAre("a"));
    EXPECT_THAT(result.failed, ElementsAre(failure(Home::path("in/b"), "Zorvik se está cerrando")));
    EXPECT_TRUE(FileSystem::exists(Home::path("in/b")));
    EXPECT_THAT(DeletionLog::shared().entries(),
                ElementsAre(Field(&DeletionLog::Entry::failure, std::nullopt),
                            FieldsAre(_, _, displayPath(Home::path("in/b")), 1500, "x", "Zorvik se está cerrando")));
}

TEST(Trasher, BeingKilledInTheMiddleLosesNoFileAndLeavesTheHistoryReadable)
{
    constexpr int count = 400;
    std::vector<Path> urls;
    for (int i = 0; i < count; ++i)
        urls.push_back(Home::write("in/" + std::to_string(i), QByteArray::number(i)));
    const Path historyFile = Home::path("history.json");

    const pid_t remover = fork();
    if (remover == 0) {
        RecoveryHistory history(historyFile);
        DeletionLog::shared().keepHistory(history);
        trash(urls, {Home::path("in")});
        pause();
    }
    ASSERT_GT(remover, 0);
    for (const QDeadlineTimer patience(20s); FileSystem::exists(urls[20]) && !patience.hasExpired();)
        std::this_thread::yield();
    kill(remover, SIGKILL);
    waitpid(remover, nullptr, 0);

    for (int i = 0; i < count; ++i) {
        const Path trashed = Path(".local/share/Trash/files") / urls[i].filename();
        EXPECT_EQ(Home::read(urls[i]) + Home::read(trashed), QByteArray::number(i));
    }
    const qint64 moved = Home::trashed().size();
    EXPECT_THAT(RecoveryHistory(historyFile).records(),
                ElementsAre(Field(&RecoveryHistory::Record::count, AnyOf(moved, moved - 1))));
}

TEST(FinderTrash, QuotesThePathInItsScript)
{
    const auto check = [](const Automation::Request &request) -> Automation::Reply {
        EXPECT_EQ(request.script, R"(with timeout of 300 seconds
    tell application "Finder"
        activate
        delete (POSIX file "/gone/a\\\"b" as alias)
    end tell
end timeout)");
        return {};
    };
    EXPECT_TRUE(FinderTrash::move(R"(/gone/a\"b)", check));
}

TEST(FinderTrash, SucceedsOnlyWhenAScriptRanAndTheItemIsGone)
{
    const auto answering = [](Automation::Reply reply) {
        return [reply](const Automation::Request &) { return reply; };
    };
    const auto failing = [&](Automation::Error error) {
        return FinderTrash::move("/gone", answering(std::unexpected(error))).error();
    };
    const FinderTrash::Failure notMoved{false, "El Finder no pudo moverlo"};

    EXPECT_TRUE(failing({-1743, "denied"}).cancelled);
    EXPECT_THAT(failing({-128, "cancelled"}), FieldsAre(true, "Cancelaste la contraseña"));
    EXPECT_THAT(failing({-1700, "its own words"}), FieldsAre(false, "its own words"));
    EXPECT_EQ(FinderTrash::move("/gone").error(), notMoved);

    const Path unseen = Home::file("closed/item");
    Home::lock("closed");
    for (const Path &stillThere : {unseen, Home::link("dangling", "nowhere")})
        EXPECT_EQ(FinderTrash::move(stillThere, answering({})).error(), notMoved) << stillThere;
}
