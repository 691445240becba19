#include "Support/Testing.h"
#include "ZorvikCore/Assistant/AIAdvisor.h"
#include "ZorvikCore/Monitoring/PerformanceMonitor.h"

#include <QProcess>

namespace {

SystemSnapshot healthy()
{
    return {.totalMemory = 100, .usedMemory = 50, .totalDisk = 100, .freeDisk = 50, .uptime = 24h};
}

auto begins(const QString &text)
{
    return ResultOf([](const QString &sentence) { return sentence.toStdString(); }, StartsWith(text.toStdString()));
}

} // namespace

TEST(PerformanceMonitor, ParsesTheRowsThatAreWellFormed)
{
    const auto rows = PerformanceMonitor::parse("  123  4,5  2048 /usr/local/bin/worker\n\n"
                                                "1 0.0 1\nx 0.0 1 a\n2 x 1 a\n3 0.0 x a\n4 nan 1 a\n4 1e81 1 a\n"
                                                "5 0.0 9223372036854775807 a\n5 -250.0 0 a\n5 0.0 -1 a\n-5 0.0 1 a\n"
                                                "6 250.0 0   /Applications/My App.app/My App \t\n");
    EXPECT_THAT(rows, ElementsAre(FieldsAre(123, 4.5, 2'097'152, "worker"), FieldsAre(6, 250, 0, "My App")));
}

TEST(PerformanceMonitor, AgreesWithFreeAndDfAndListsTheUsersAgents)
{
    for (const char *name : {"b.plist", "A.plist", "a.plist", "notes.txt", "x.PLIST"})
        Home::file(Path("Library/LaunchAgents") / name);

    // Others are using the machine, so two looks can differ; one pair has to agree.
    SystemSnapshot snapshot;
    EXPECT_TRUE(eventually([&] {
        const QByteArrayList figures =
            Home::shell("free -b | awk '/Mem:/ {print $2, $7}'; df -B1 --output=used,avail . | tail -1")
                .simplified()
                .split(' ');
        snapshot = PerformanceMonitor::snapshot();
        const auto isNear = [&](qint64 bytes, int column, qint64 whole) {
            return std::abs(bytes - figures[column].toLongLong()) < whole / 100;
        };
        return snapshot.totalMemory == figures[0].toLongLong()
            && isNear(snapshot.totalMemory - snapshot.usedMemory, 1, snapshot.totalMemory)
            && isNear(snapshot.totalDisk - snapshot.freeDisk, 2, snapshot.totalDisk)
            && isNear(snapshot.freeDisk, 3, snapshot.totalDisk);
    }));
    EXPECT_THAT(snapshot.loginAgents, ElementsAre("A.plist", "a.plist", "b.plist"));
}

TEST(PerformanceMonitor, GivesRecentUseAndAWholeNameThatForgesNoRow)
{
    const Path program = Home::link("a (long) name\n1 999 1 forged", "/bin/sh");
    QProcess process;
    process.start(displayPath(program), {"-c", "echo; read go; while [ ! -e rest ]; do :; done; echo; read end"});
    const auto row = [&] {
        const std::vector<ProcessUsage> rows = PerformanceMonitor::snapshot().processes;
        const auto found = std::ranges::find(rows, process.processId(), &ProcessUsage::pid);
        return found == rows.end() ? ProcessUsage() : *found;
    };
    ASSERT_TRUE(process.waitForReadyRead());
    EXPECT_THAT(row(), FieldsAre(_, Lt(1), Gt(0), "a (long) name?1 999 1 forged"));

    // How much of a core it gets depends on who else wants one.
    process.write("\n");
    EXPECT_TRUE(eventually([&] { return row().cpu > 10; }));

    Home::file("rest");
    ASSERT_TRUE(process.waitForReadyRead());
    EXPECT_LT(row().cpu, 1);

    process.write("\n");
    process.waitForFinished();
}

TEST(SystemSnapshot, EveryThresholdIsStrict)
{
    struct Case {
        std::function<void(SystemSnapshot &)> change;
        qsizetype findings, actions;
    };
    const Case cases[] = {
        {[](auto &) {}, 0, 0},
        {[](auto &s) { s.totalDisk = s.freeDisk = s.totalMemory = 0; }, 0, 0},
        {[](auto &s) { s.freeDisk = 15; }, 0, 0},
        {[](auto &s) { s.freeDisk = 10; }, 0, 1},
        {[](auto &s) { s.freeDisk = 9; }, 1, 1},
        {[](auto &s) { s.usedMemory = 75; }, 0, 0},
        {[](auto &s) { s.usedMemory = 85; }, 0, 1},
        {[](auto &s) { s.usedMemory = 86; }, 1, 1},
        {[](auto &s) { s.usedMemory = 86, s.processes[0].pid = 2; }, 1, 0},
        {[](auto &s) { s.processes[0].cpu = 80; }, 0, 0},
        {[](auto &s) { s.processes.assign(6, {1, 95, 0, "busy"}); }, 5, 5},
        {[](auto &s) { s.uptime = 604'800s; }, 0, 0},
        {[](auto &s) { s.uptime = 604'801s; }, 1, 1},
        {[](auto &s) { s.loginAgents.resize(8); }, 0, 0},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(&each - cases);
        SystemSnapshot snapshot = healthy();
        snapshot.processes = {{1, 0, 1, "app"}};
        each.change(snapshot);
        EXPECT_THAT(snapshot.findings(), SizeIs(each.findings));
        EXPECT_THAT(snapshot.safeActions({1}), SizeIs(each.actions));
    }
}

TEST(SystemSnapshot, ProposesToQuitOnlyWhatIsClosable)
{
    SystemSnapshot snapshot{.totalMemory = 100, .usedMemory = 90, .totalDisk = 100, .uptime = 1'000'000s};
    snapshot.processes = {{1, 80.9, 3, "B"}, {2, 0, 2, "C"}, {3, 0, 2, "D"}, {4, 0, 4, "A"}, {5, 250, 9, "%@d"}};
    snapshot.loginAgents.resize(9);

    EXPECT_THAT(snapshot.findings(),
                ElementsAre(begins("Queda menos del 10% del disco"), begins("La memoria está casi llena"),
                            "%@d está usando 250% de CPU.", "B está usando 80% de CPU.",
                            "Llevas 11 días sin reiniciar la Mac.", "Hay 9 programas que se inician solos."));
    EXPECT_THAT(snapshot.safeActions({1, 2, 3, 4, 77}),
                ElementsAre(begins("Libera espacio"), "Reinicia la Mac: lleva 11 días encendida.",
                            begins("El proceso %@d está"), begins("B está usando mucho"),
                            "La memoria está bastante ocupada. Cierra las apps que no uses, por ejemplo: A, B, C.",
                            begins("Revisa en Ajustes")));
}

TEST(AIAdvisor, AsksTheModelOnlyWhenThereIsOneAndSomethingToSay)
{
    struct Parrot : LanguageModel {
        std::optional<Unavailability> unavailability() const override { return {}; }
        std::expected<QString, QString> respond(const QString &, const QString &prompt) const override
        {
            return prompt;
        }
    };
    EXPECT_THAT(AIAdvisor::advice({}).value(), begins("Tu Mac está en buen estado."));
    EXPECT_EQ(AIAdvisor::advice({"a"}).error(), "La IA no está disponible en este momento.");
    EXPECT_EQ(AIAdvisor::advice({"a", "b"}, Parrot()).value(), "a\nb");
}
