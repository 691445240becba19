#include "../Stage.h"
#include "Support/SessionServices.h"
#include "Support/Testing.h"
#include "Zorvik/Junk/JunkModel.h"
#include "Zorvik/Maintenance/MaintenanceModel.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Text/Format.h"

using enum MaintenanceTask;

namespace {

class Maintenance : public Test {
protected:
    Maintenance()
    {
        qputenv("TMPDIR", Home::folder("tmp").c_str());
        launch();
    }

    /// From nothing but what is on the disk.
    void launch()
    {
        model.reset();
        settings.emplace(Home::path("settings.plist"));
        model.emplace(*settings, [this] { return now; }, Home::path("machine"));
    }

    /// One calm tick a minute.
    void pass(std::chrono::minutes time, std::chrono::seconds idle = 1h)
    {
        for (const Date end = now + time; now < end;) {
            now += 1min;
            QCoro::waitFor(model->tick({0.1, MemoryPressure::Normal, idle}));
        }
    }

    static void litter()
    {
        for (const auto &[file, age] : {std::pair("tmp/stale", 4),
                                        {"tmp/fresh", 2},
                                        {"Library/Logs/old.log", 31},
                                        {"Library/Logs/new.log", 29},
                                        {"Downloads/film.mov", 400}})
            Home::age(Home::file(file), days(age));
        for (const auto &[folder, age] : {std::pair(".cache/forgotten", 31), {".cache/weekly", 7}})
            Home::age(Home::file(Path(folder) / "deep/data").parent_path().parent_path(), days(age));
    }

    [[nodiscard]] Stage screen()
    {
        return {"Maintenance/MaintenanceView.qml", {{"model", QVariant::fromValue(&*model)}}};
    }

    Date now = Dates::fromDateTime(QDateTime({2025, 6, 10}, {21, 40}));
    std::optional<Settings> settings;
    std::optional<MaintenanceModel> model;
};

bool inhibitorBecomes(const QByteArray &arguments)
{
    return eventually([&] { return SessionServices::inhibitor() == arguments; });
}

const QByteArray nightLock = "idle|Zorvik|Mantenimiento nocturno de Zorvik|block";

} // namespace

TEST_F(Maintenance, RunsTheDueTasksOfANightOnceItHasBeenCalm)
{
    const SessionServices services;
    litter();
    JunkModel junk;
    QCoro::waitFor(junk.caches->scan());
    QCoro::waitFor(junk.logs()->scan());

    pass(19min);
    EXPECT_EQ(SessionServices::inhibitor(), "");
    pass(60min);
    EXPECT_EQ(SessionServices::inhibitor(), nightLock);
    EXPECT_EQ(model->status(), "Esperando a la noche (después de las 11 p. m.)");

    now += 1min;
    QCoro::waitFor(model->tick({.cpu = 0.8}));
    pass(3min);
    EXPECT_EQ(model->status(), "Es de noche: limpiará cuando la Mac esté tranquila");
    EXPECT_THAT(Home::trashed(), IsEmpty());

    pass(1min);
    EXPECT_THAT(Home::trashed(), ElementsAre("forgotten", "old.log", "stale"));
    EXPECT_THAT(DeletionLog::shared().entries(), Each(Field(&DeletionLog::Entry::action, "Mantenimiento automático")));
    EXPECT_TRUE(inhibitorBecomes(""));

    const Date ran = now;
    launch();
    pass(60min);
    const QString stamp = Format::date(ran, Format::DateStyle::Abbreviated, Format::TimeStyle::Shortened) + " · ";
    EXPECT_THAT(
        model->report(),
        ElementsAre(stamp + "Limpiar archivos temporales: 1 elementos (4 KB) a la Papelera.",
                    stamp + "Limpiar registros viejos: 1 elementos (4 KB) a la Papelera.",
                    stamp + "Limpiar cachés sin usar: 1 elementos (4 KB) a la Papelera.",
                    Truly([&](const QString &line) { return line.startsWith(stamp + "Revisión de salud: "); })));
    EXPECT_THAT(model->settings(), AllOf(SizeIs(4), Each(Pair(_, Field(&TaskSetting::lastRun, ran)))));
}

TEST_F(Maintenance, WaitsForAUserWhoTypesAndStaysAwakeOnlyIfAllowedAndPluggedIn)
{
    const SessionServices services;
    litter();
    pass(5h, 20s);
    EXPECT_THAT(Home::trashed(), IsEmpty());
    EXPECT_THAT(model->report(), IsEmpty());
    EXPECT_EQ(SessionServices::inhibitor(), nightLock);

    model->setKeepsAwake(false);
    pass(1min, 20s);
    EXPECT_TRUE(inhibitorBecomes(""));
    launch();
    EXPECT_FALSE(model->keepsAwake());

    model->setKeepsAwake(true);
    Home::write("machine/sys/class/power_supply/BAT0/type", "Battery\n");
    Home::write("machine/sys/class/power_supply/BAT0/capacity", "80\n");
    Home::write("machine/sys/class/power_supply/BAT0/status", "Discharging\n");
    pass(1min, 20s);
    EXPECT_EQ(SessionServices::inhibitor(), "");
}

TEST_F(Maintenance, AnIdleTimeThatCannotBeReadIsNotIdle)
{
    std::optional<SessionServices> services(std::in_place);
    QCoro::waitFor(model->measure());
    EXPECT_FALSE(model->load());
    QCoro::waitFor(model->measure());
    EXPECT_EQ(model->load().value().idle, SessionServices::idleTime);

    services.reset();
    QCoro::waitFor(model->measure());
    EXPECT_EQ(model->load().value().idle, 0s);
}

TEST_F(Maintenance, ARunExcludesOthersKeepsEditsAndReportsOnlyWhatMoved)
{
    settings->set("maintenanceReport", QStringList(29, "older"));
    launch();
    litter();
    std::filesystem::permissions(Home::path("Library/Logs"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    auto first = model->run({OldLogs, UnusedCaches});
    EXPECT_EQ(model->status(), "Haciendo mantenimiento…");
    QCoro::waitFor(model->run({TemporaryFiles}));
    model->setSetting(OldLogs, {false, Frequency::Monthly, {}});
    QCoro::waitFor(std::move(first));

    EXPECT_THAT(Home::trashed(), ElementsAre("forgotten"));
    EXPECT_EQ(model->setting(OldLogs), TaskSetting(false, Frequency::Monthly, now));
    ASSERT_EQ(model->report().size(), 30);
    EXPECT_TRUE(model->report().first().endsWith("viejos: 0 elementos (0 KB) a la Papelera."));
    EXPECT_EQ(model->report().count("older"), 28);
}

TEST_F(Maintenance, StoredValuesOfTheWrongFormGiveTheDefaults)
{
    settings->set(MaintenanceModel::key, QByteArray("[1]"));
    settings->set("keepAwakeAtNight", "false");
    launch();
    EXPECT_TRUE(model->keepsAwake());

    const Date firstLaunch = std::exchange(now, now + 1h);
    launch();
    EXPECT_THAT(model->settings(),
                ElementsAre(Pair(TemporaryFiles, TaskSetting(true, Frequency::Daily, firstLaunch - days(1))),
                            Pair(OldLogs, TaskSetting(true, Frequency::Weekly, firstLaunch - days(7))),
                            Pair(UnusedCaches, TaskSetting(true, Frequency::Weekly, firstLaunch - days(7))),
                            Pair(HealthCheck, TaskSetting(true, Frequency::Daily, firstLaunch - days(1)))));
}

TEST_F(Maintenance, ToolsAndTheLoginItemSayWhenTheyFail)
{
    QCoro::waitFor(model->perform(MaintenanceAction::FlushDns));
    EXPECT_EQ(model->message(), "No se pudo completar: vaciar la caché de dns.");

    Home::file(".cache/thumbnails/large/1.png");
    QCoro::waitFor(model->perform(MaintenanceAction::ResetThumbnails));
    EXPECT_EQ(model->message(), "Listo: regenerar miniaturas de vista rápida.");
    EXPECT_THAT(Home::trashed(), ElementsAre("thumbnails"));
    Home::lock(".cache");
    QCoro::waitFor(model->perform(MaintenanceAction::ResetThumbnails));
    EXPECT_EQ(model->message(), "No se pudo completar: regenerar miniaturas de vista rápida.");

    model->setOpensAtLogin(true);
    EXPECT_EQ(model->message(), "");
    launch();
    EXPECT_TRUE(model->opensAtLogin());

    Home::lock(".config/autostart");
    model->setOpensAtLogin(true);
    EXPECT_EQ(model->message(), "No se pudo cambiar: Permission denied");
    EXPECT_FALSE(model->opensAtLogin());
}

TEST_F(Maintenance, TheScreenChangesOnlyWhatTheUserChanges)
{
    model->setSetting(OldLogs, {true, Frequency::Weekly, now - 1h});
    pass(1min);
    const QByteArray stored = Home::read("settings.plist");
    now += 1min;
    const Stage stage = screen();
    EXPECT_TRUE(stage.shows("Procesador 10 % · Memoria normal · Mac tranquila"));
    EXPECT_EQ(Home::read("settings.plist"), stored);
    EXPECT_FALSE(model->opensAtLogin());

    stage.press("Limpiar registros viejos");
    EXPECT_EQ(model->setting(OldLogs), TaskSetting(false, Frequency::Weekly, now - 62min));
    stage.press("Limpiar registros viejos");
    EXPECT_EQ(model->setting(OldLogs), TaskSetting(true, Frequency::Weekly, now - days(7)));

    const auto lastRun = model->setting(HealthCheck).lastRun;
    stage.press("Frecuencia");
    stage.press("Cada mes");
    EXPECT_EQ(model->setting(HealthCheck), TaskSetting(true, Frequency::Monthly, lastRun));
}

TEST_F(Maintenance, TheScreenRunsTheEnabledTasksOnlyAfterAsking)
{
    litter();
    Stage stage = screen();
    stage.press("Limpiar registros viejos");
    stage.press("Limpiar cachés sin usar");
    stage.press("Ejecutar ahora las activadas");
    EXPECT_TRUE(
        stage.shows("Limpiar archivos temporales, Revisar la salud de la Mac. Lo que se limpie irá a la Papelera."));
    stage.press("Cancelar");
    EXPECT_FALSE(model->isWorking());

    stage.press("Ejecutar ahora las activadas");
    ASSERT_TRUE(stage.shows("¿Ejecutar 2 tareas ahora?"));
    stage.press("Ejecutar");
    stage.leave();
    ASSERT_TRUE(eventually([&] { return model->report().size() == 2; }));
    EXPECT_THAT(Home::trashed(), ElementsAre("stale"));
    EXPECT_TRUE(screen().shows(model->advice()));
}
