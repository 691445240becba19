#include "Support/Applications.h"
#include "Support/Testing.h"
#include "ZorvikCore/Applications/AppQuitter.h"
#include "ZorvikCore/Applications/AppRemover.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"

namespace fs = std::filesystem;

namespace {

/// A plain move fails for what lies in "locked".
RemovalResult uninstall(const Path &bundle, std::initializer_list<const char *> files, Automation::Runner finder)
{
    fs::permissions(Home::folder("locked"), fs::perms::owner_all);
    std::vector<ScanItem> items;
    for (const char *file : files)
        items.push_back({.url = Home::file(file)});
    fs::permissions(Home::path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    return AppRemover({Home::path("locked"), Home::path("open"), Home::path(".ssh")}, std::move(finder))
        .uninstall(Home::path(bundle), items);
}

auto failure(const char *name, const Matcher<QString> &reason = _)
{
    return FieldsAre(Property(&ScanItem::name, name), reason);
}

} // namespace

TEST(AppQuitter, FindsAndEndsTheApplicationsOwnProcessesOnly)
{
    const InstalledApp app = Home::install("Tool", uniqueIdentifier("com.acme.Tool"));
    EXPECT_TRUE(AppQuitter::quit(app, false, 0s));

    const BundleProcess copy(Home::install("elsewhere/Copy", app.bundleID).url, BundleProcess::Quits);
    BundleProcess agent(Home::install(app.url / "Contents/Agent", "org.other.Agent").url, BundleProcess::Refuses);
    BundleProcess neighbour(Home::install("Tool.app.old", app.bundleID.toLower()).url, BundleProcess::Quits);
    const auto withPid = [](qint32 pid) { return Property(&UserProcess::pid, pid); };
    EXPECT_THAT(AppQuitter::running(app), UnorderedElementsAre(withPid(copy.pid()), withPid(agent.pid())));

    EXPECT_FALSE(AppQuitter::quit(app, false, 100ms));
    EXPECT_TRUE(eventually([&] { return AppQuitter::running(app).size() == 1; }));
    EXPECT_TRUE(agent.isAlive());

    EXPECT_TRUE(AppQuitter::quit(app, true, 20s));
    EXPECT_THAT(AppQuitter::running(app), IsEmpty());
    EXPECT_TRUE(neighbour.isAlive());

    EXPECT_THAT(AppQuitter::running({.url = resolved("/proc/self/exe").parent_path()}),
                Not(Contains(withPid(getpid()))));
}

TEST(AppRemover, LeavesTheLeftoversOfABundleThatStays)
{
    const RemovalResult result = uninstall("locked/A.app", {"open/data", "locked/A.app"}, {});
    EXPECT_THAT(result.failed, ElementsAre(failure("A.app", Ne("El Finder no pudo moverlo"))));
    EXPECT_THAT(DeletionLog::shared().entries(), SizeIs(1));
    EXPECT_THAT(Home::trashed(), IsEmpty());
}

TEST(AppRemover, AsksTheFinderOnlyForWhatThePlainMoveCouldNotTake)
{
    const auto finder = [](const Automation::Request &request) -> Automation::Reply {
        fs::permissions(Home::path("locked"), fs::perms::owner_all);
        fs::remove(std::get<Automation::FinderMove>(request.intent).item);
        return {};
    };
    const RemovalResult result =
        uninstall("locked/A.app", {".ssh/key", "outside/a", "open/data", "locked/A.app"}, finder);
    EXPECT_THAT(names(result.removed), ElementsAre("A.app", "data"));
    EXPECT_THAT(result.failed, ElementsAre(failure("key"), failure("a")));

    QStringList attempts;
    for (const DeletionLog::Entry &entry : DeletionLog::shared().entries())
        attempts << entry.action + (entry.failure ? "!" : "");
    EXPECT_THAT(
        attempts,
        ElementsAre("A la Papelera!", "A la Papelera (Finder)", "A la Papelera!", "A la Papelera!", "A la Papelera"));
}

TEST(AppRemover, StopsRetryingWhenThePasswordIsCancelled)
{
    QList<Automation::Error> answers{{-1700, "busy"}, {Automation::cancelledByUser, {}}};
    const auto finder = [&](const Automation::Request &) { return std::unexpected(answers.takeFirst()); };
    EXPECT_THAT(uninstall("open/A.app", {"locked/a", "locked/b", "locked/c"}, finder).failed,
                ElementsAre(failure("c"), failure("a", Eq("busy")), failure("b", Eq("Cancelaste la contraseña"))));
}
