#include "ZorvikCore/Monitoring/StartupScanner.h"

#include "Support/Testing.h"

namespace {

const Path agents = "Library/LaunchAgents";

std::vector<StartupItem> scan()
{
    return StartupScanner(Home::path(), Home::path("machine")).scan();
}

} // namespace

TEST(StartupScanner, ListsTheUsersAgentsAndThenTheMachinesEachByLabel)
{
    for (const char *name : {"beta.plist", "Zeta.plist", "alpha.agent.plist", ".hidden.plist", "loud.PLIST"})
        Home::writePropertyList(agents / name, {});
    Home::writePropertyList("machine/other.plist", {{"Label", "Alpha"}});
    Home::write(agents / "damaged.plist", "<plist><array/></plist>");
    Home::folder(agents / "folder.plist");
    Home::fifo(agents / "fifo.plist");
    Home::link(agents / "endless.plist", "/dev/zero");

    const auto agent = [](const char *label, bool removable) { return FieldsAre(_, label, _, _, removable); };
    EXPECT_THAT(scan(),
                ElementsAre(agent(".hidden", true), agent("Zeta", true), agent("alpha.agent", true),
                            agent("beta", true), agent("Alpha", false)));
}

TEST(StartupScanner, FallsBackWhereAKeyIsMissingOrOfAnotherType)
{
    struct Case {
        QVariantMap agent;
        const char *program;
        bool runsAtLogin;
    };
    const Case cases[] = {
        {{{"Program", "/a"}, {"ProgramArguments", QVariantList{"/b"}}, {"RunAtLoad", true}}, "/a", true},
        {{{"Program", 7LL}, {"ProgramArguments", QVariantList{"/b", "-x"}}, {"RunAtLoad", 1LL}}, "/b", true},
        {{{"ProgramArguments", QVariantList{"/b", 7LL}}, {"KeepAlive", 0LL}}, "Desconocido", false},
        {{{"ProgramArguments", QVariantList()}, {"KeepAlive", QVariantMap()}, {"RunAtLoad", false}},
         "Desconocido",
         true},
        {{{"KeepAlive", false}, {"RunAtLoad", "YES"}}, "Desconocido", false},
        {{{"Label", 7LL}, {"RunAtLoad", 2LL}}, "Desconocido", false},
    };
    for (const Case &each : cases) {
        const Path file = Home::writePropertyList(agents / "x.plist", each.agent);
        EXPECT_THAT(scan(), ElementsAre(FieldsAre(file, "x", each.program, each.runsAtLogin, true))) << &each - cases;
    }
}
