#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Maintenance/MaintenanceModel.h"
#include "Zorvik/MenuBar/Popover.h"
#include "Zorvik/MenuBar/RunnerAnimation.h"
#include "Zorvik/MenuBar/RunnerStatusItem.h"
#include "Zorvik/Network/NetworkModel.h"

#include <QApplication>

namespace {

class MenuBar : public Test {
protected:
    MenuBar() { measure(0, 0); }

    /// The next tick, after the processor has spent these thousandths of its time. Half the memory is in use.
    void measure(int user, int system)
    {
        m_user += user;
        m_system += system;
        m_idle += 1000 - user - system;
        Home::write("machine/proc/stat",
                    QString("cpu %1 0 %2 %3 0 0 0 0\n").arg(m_user).arg(m_system).arg(m_idle).toUtf8());
        Home::write("machine/proc/meminfo", "MemTotal: 2048 kB\nMemAvailable: 1024 kB\n");
        QCoro::waitFor(model.tick());
    }

    MenuBarModel model{Settings::standard(), Home::path("machine")};

private:
    int m_user = 0;
    int m_system = 0;
    int m_idle = 0;
};

} // namespace

TEST_F(MenuBar, KeepsItsSettingsUnderTheirLabels)
{
    model.setRunner(Runner::LetterZ);
    model.setSource(MenuBarModel::Overall);
    model.setShowsPercent(false);
    model.setSavesEnergy(true);

    Settings stored(Home::path(".config/Zorvik/com.zorvik.mac.plist"));
    const auto state = [&stored] {
        const MenuBarModel again(stored);
        return std::tuple(again.runner(), again.source(), again.showsPercent(), again.savesEnergy());
    };
    EXPECT_EQ(stored.get<QString>("runner"), "Z giratoria");
    EXPECT_EQ(stored.get<QString>("runnerSource"), "Global");
    EXPECT_THAT(state(), FieldsAre(Runner::LetterZ, MenuBarModel::Overall, false, true));

    for (const char *key : {"runner", "runnerSource", "runnerPercent", "runnerSavesEnergy"})
        stored.set(key, "global");
    EXPECT_THAT(state(), FieldsAre(Runner::Android, MenuBarModel::Cpu, true, false));
}

TEST_F(MenuBar, KeepsTwoMinutesOfHistoryAndReadsTheBatteryEveryFifteenthTick)
{
    measure(900, 0);
    Home::write("machine/sys/class/power_supply/BAT0/type", "Battery\n");
    Home::write("machine/sys/class/power_supply/BAT0/capacity", "80\n");
    for (int tick = 1; tick <= 60; ++tick) {
        measure(250, 0);
        EXPECT_EQ(model.stats().hasBattery(), tick >= 15) << tick;
    }
    EXPECT_THAT(model.cpuHistory(), AllOf(SizeIs(60), Each(0.25)));
}

TEST_F(MenuBar, TheRunnerFollowsTheLoad)
{
    RunnerAnimation animation;
    EXPECT_THAT(animation.next(model), FieldsAre(FieldsAre(Runner::Android, 0, 0), "", 667ms));
    measure(999, 0);
    EXPECT_THAT(animation.next(model), FieldsAre(FieldsAre(Runner::Android, 1, 0), " 99%", 50ms));

    model.setRunner(Runner::Rocket);
    measure(250, 0);
    EXPECT_THAT(animation.next(model), FieldsAre(FieldsAre(Runner::Rocket, 2, 3), " 25%", 163ms));
    model.setSource(MenuBarModel::Overall);
    EXPECT_THAT(animation.next(model), FieldsAre(FieldsAre(Runner::Rocket, 3, 4), " 37%", 119ms));

    model.setSource(MenuBarModel::Memory);
    model.setShowsPercent(false);
    model.setSavesEnergy(true);
    for (const int number : {4, 5, 6, 7, 0})
        EXPECT_THAT(animation.next(model), FieldsAre(FieldsAre(Runner::Rocket, number, 5), "", 186ms));
}

TEST_F(MenuBar, ThePanelShowsItsPagesAndRestsWhileClosed)
{
    NetworkModel network;
    MaintenanceModel maintenance;
    const Stage stage("MenuBar/MenuPanel.qml",
                      {{"model", QVariant::fromValue(&model)},
                       {"network", QVariant::fromValue(&network)},
                       {"maintenance", QVariant::fromValue(&maintenance)}});
    EXPECT_TRUE(stage.shows("Midiendo"));
    measure(150, 100);
    EXPECT_TRUE(stage.shows("Sistema 10,0% · Apps 15,0% · Libre 75,0%"));
    EXPECT_THAT(stage.texts(), AllOf(IsSupersetOf({"25,0%", "50,0%", "1 MB", "Disco"}), Not(Contains("Batería"))));

    const QByteArray stored = Home::read(".config/Zorvik/com.zorvik.mac.plist");
    stage.press("Ajustes");
    EXPECT_TRUE(stage.shows(maintenance.status()));
    stage.press("Corredor");
    EXPECT_TRUE(stage.shows("Cohete"));
    EXPECT_EQ(Home::read(".config/Zorvik/com.zorvik.mac.plist"), stored);

    stage.press("Reactor");
    EXPECT_EQ(model.runner(), Runner::Reactor);
    stage.press("Global");
    EXPECT_TRUE(stage.shows("Global: promedio de procesador (25%) y memoria (50%)."));

    if (!qEnvironmentVariableIsSet("ZORVIK_OWN_NETWORK"))
        GTEST_SKIP() << "The network page pings";
    stage.press("Red");
    EXPECT_TRUE(network.measureLatency()->isRunning());
    stage.window().hide();
    EXPECT_TRUE(eventually([&] { return !network.measureLatency()->isRunning(); }));
    stage.window().show();
    EXPECT_TRUE(stage.shows("Datos de hoy"));
    EXPECT_TRUE(network.measureLatency()->isRunning());
}

TEST_F(MenuBar, TheTraysMenuIsReadAndPressedByName)
{
    NetworkModel network;
    MaintenanceModel maintenance;
    ViewEngine views;
    RunnerStatusItem item(model, network, maintenance, views);
    int opened = 0;
    QObject::connect(&item, &RunnerStatusItem::openMainRequested, [&](std::optional<Section> section) {
        EXPECT_EQ(section, std::nullopt);
        ++opened;
    });
    // Opened as the tray opens it, on its own, with no window of ours beneath it.
    const ShowingWidgets showing;
    QMenu *menu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        menu = menu ? menu : qobject_cast<QMenu *>(widget);
    ASSERT_NE(menu, nullptr);
    menu->popup({100, 100});
    ASSERT_TRUE(eventually([&] { return menu->isVisible(); }));

    // What a screen reader finds when it looks through the program, as it does for a window.
    QList<QAccessibleInterface *> found{QAccessible::queryAccessibleInterface(qApp)};
    for (qsizetype next = 0; next < found.size(); ++next) {
        for (int i = 0; i < found[next]->childCount(); ++i)
            found.append(found[next]->child(i));
    }
    const auto named = [&](const QString &name) {
        const auto at =
            std::ranges::find(found, name, [](QAccessibleInterface *node) { return node->text(QAccessible::Name); });
        return at == found.end() ? nullptr : *at;
    };
    ASSERT_NE(named("Cerrar Zorvik Runner"), nullptr);
    QAccessibleInterface *open = named("Abrir Zorvik");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->role(), QAccessible::MenuItem);
    EXPECT_EQ(open->parent()->role(), QAccessible::PopupMenu);
    EXPECT_EQ(open->parent()->parent()->object(), qApp);
    open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(eventually([&] { return !menu->isVisible(); }));
}

TEST(Runner, EachMovesWrapsAndChangesWithTheLoadOnlyIfItGlows)
{
    for (const Runner runner : Runners::allCases) {
        SCOPED_TRACE(Runners::rawValue(runner).toStdString());
        const auto image = [runner](int frame, double load, QColor tint = Qt::white) {
            return Runners::image(runner, frame, load, 2, tint);
        };
        EXPECT_EQ(image(0, 0).size(), QSize(44, 36));
        EXPECT_TRUE(image(1, 0.5) != image(0, 0.5));
        EXPECT_TRUE(image(Runners::frames(runner) + 1, 1.7) == image(1, 1));
        EXPECT_EQ(image(1, 0) != image(1, 1), Runners::glows(runner));
        EXPECT_EQ(image(1, 1, Qt::red) == image(1, 1), Runners::isColored(runner));
    }
    for (const auto &[load, color] :
         {std::pair(-1.0, "#30d159"), {0.4, "#ffcc00"}, {0.55, "#ffab00"}, {0.7, "#ff8a00"}, {2.0, "#ff3b30"}})
        EXPECT_EQ(Runners::loadColor(load).name(), color);
}

TEST(Popover, StandsBesideItsIconAndInsideTheScreen)
{
    const QRect screen(1000, 30, 1000, 700);
    for (const auto &[icon, position] : {std::pair(QPoint(1500, 0), QPoint(1314, 36)),
                                         {{1970, 0}, {1594, 36}},
                                         {{1000, 730}, {1006, 244}},
                                         {{2000, 400}, {1594, 36}}})
        EXPECT_EQ(Popover::position({400, 480}, {icon, QSize(30, 30)}, screen), position);
}
