#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Help/HelpModel.h"
#include "Zorvik/Shell/AppDelegate.h"
#include "Zorvik/Shell/AppLanguage.h"
#include "Zorvik/Shell/PermissionsModel.h"
#include "Zorvik/Theme/Typefaces.h"

#include <QQuickItem>
#include <QRawFont>
#include <QTest>

TEST(AppLanguage, AChoiceOutlivesTheOneTimeResetAndRelaunchesOnlyWhenItChanges)
{
    Settings &settings = Settings::standard();
    int restarts = 0;
    AppLanguage::restart = [&restarts] { ++restarts; };

    settings.set("AppleLanguages", QStringList{"en-GB"});
    AppLanguage::apply(AppLanguage::En);
    EXPECT_EQ(restarts, 0);
    AppLanguage::followSystemOnce();
    EXPECT_EQ(AppLanguage::current(), AppLanguage::System);

    AppLanguage::apply(AppLanguage::Es);
    AppLanguage::followSystemOnce();
    EXPECT_EQ(settings.list<QString>("AppleLanguages"), QStringList{"es"});

    AppLanguage::apply(AppLanguage::System);
    EXPECT_EQ(settings.list<QString>("AppleLanguages"), std::nullopt);
    EXPECT_EQ(restarts, 2);
}

TEST(HelpModel, SearchIgnoresCaseAndAccentsAndKeepsTheSelection)
{
    HelpModel help;
    EXPECT_EQ(help.topics()->count(), 28);
    EXPECT_EQ(help.current().title, "Primeros pasos");

    help.select("safety");
    help.search("ENERGIA");
    EXPECT_EQ(help.current().title, "Energía");
    help.search("safety");
    EXPECT_EQ(help.topics()->count(), 0);
    help.search("");
    EXPECT_EQ(help.current().id, "safety");
}

TEST(PermissionsModel, AFailedAuthorisationIsReportedUntilOneSucceeds)
{
    PermissionsModel model;
    model.authorize(Home::path("missing"));
    EXPECT_TRUE(model.message().startsWith("No se pudo guardar el permiso: "));
    model.authorize(Home::folder("disk"));
    EXPECT_EQ(model.message(), "");
    EXPECT_THAT(PermissionsModel().authorized->folders(), ElementsAre(Home::path("disk")));
}

namespace {

/// All that a window holds, shown or not.
QList<QObject *> everything(QQuickWindow &window)
{
    QList<QObject *> objects{&window};
    for (qsizetype at = 0; at < objects.size(); ++at) {
        QObjectList next = objects[at]->children();
        if (auto *item = qobject_cast<QQuickItem *>(objects[at]))
            std::ranges::copy(item->childItems(), std::back_inserter(next));
        for (QObject *object : next) {
            if (!objects.contains(object))
                objects.append(object);
        }
    }
    return objects;
}

/// The main window over the models that the program gives it, shown.
struct MainWindow {
    MainWindow() { window->show(); }

    AppDelegate app;
    Navigation navigation;
    MaintenanceModel maintenance;
    EnergyModel energy;
    NetworkModel network;
    ContentModel content{navigation, maintenance, energy, network};
    ViewEngine views;
    std::unique_ptr<QQuickWindow> window = views.createWindow(
        "Shell/MainWindow.qml", {{"app", QVariant::fromValue(&app)}, {"content", QVariant::fromValue(&content)}});
};

} // namespace

TEST(Typefaces, TheMainWindowOpensOnlyInFacesLookedUpBeforehand)
{
    const MainWindow shown;
    QQuickWindow &window = *shown.window;
    ASSERT_TRUE(eventually([&] {
        return std::ranges::any_of(everything(window), [](QObject *object) {
            return QByteArray(object->metaObject()->className()).startsWith("HomeView");
        });
    }));

    // A face is the same when the same one is drawn from.
    QList<QRawFont> faces;
    for (const QFont &font : Typefaces::firstScreen())
        faces.append(QRawFont::fromFont(font));
    QStringList missing;
    for (QObject *object : everything(window)) {
        // Every text that is made looks its face up, whether it shows or not.
        if (!object->inherits("QQuickText") && !object->inherits("PaintedLabel"))
            continue;
        const auto font = object->property("font").value<QFont>();
        if (!faces.contains(QRawFont::fromFont(font)))
            missing.append(QString("%1 %2 px, weight %3").arg(font.family()).arg(font.pixelSize()).arg(font.weight()));
    }
    missing.removeDuplicates();
    EXPECT_THAT(missing, IsEmpty());
}

TEST(MainMenuBar, EachTitleOpensItsMenuWhichTheArrowsAndTheTitleChangeAndClose)
{
    AppDelegate app;
    Navigation navigation;
    const Stage stage("Shell/MainMenuBar.qml",
                      {{"app", QVariant::fromValue(&app)}, {"navigation", QVariant::fromValue(&navigation)}});
    const auto isShown = [&](const QString &name) { return stage.texts().contains(name); };
    EXPECT_FALSE(isShown("Estado del equipo"));
    stage.window().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window()));

    stage.press("Ir");
    EXPECT_TRUE(stage.shows("Estado del equipo"));
    QTest::keyClick(&stage.window(), Qt::Key_Right);
    EXPECT_TRUE(stage.shows("Ayuda de Zorvik"));
    EXPECT_FALSE(isShown("Estado del equipo"));
    QTest::keyClick(&stage.window(), Qt::Key_Right);
    EXPECT_TRUE(stage.shows("Salir de Zorvik"));
    EXPECT_FALSE(isShown("Ayuda de Zorvik"));

    // Its own title closes it, and opens it again.
    stage.press("Zorvik");
    EXPECT_TRUE(eventually([&] { return !isShown("Salir de Zorvik"); }));
    stage.press("Zorvik");
    EXPECT_TRUE(stage.shows("Salir de Zorvik"));

    stage.press("Ir");
    stage.press("Estado del equipo");
    EXPECT_EQ(navigation.selection(), Section::Status);
    EXPECT_TRUE(eventually([&] { return !isShown("Estado del equipo"); }));

    // By the keyboard alone, in a window too low for the whole menu, which then scrolls.
    stage.window().resize(860, 400);
    stage.press("Ir");
    ASSERT_TRUE(stage.shows("Resumen"));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(&stage.window(), key);
    EXPECT_EQ(navigation.selection(), Section::Energy);
}

TEST(MainMenuBar, TheKeyboardAloneOpensEachMenuReachesEverySectionAndGivesTheFocusBack)
{
    AppDelegate app;
    Navigation navigation;
    const Stage stage("Shell/MainMenuBar.qml",
                      {{"app", QVariant::fromValue(&app)}, {"navigation", QVariant::fromValue(&navigation)}});
    QQuickWindow &window = stage.window();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto focused = [&] { return window.activeFocusItem()->property("text").toString(); };
    const auto hasFocus = [&](const QString &name) { return eventually([&] { return focused() == name; }); };

    // F10 opens the first menu on its first item, and the arrows go on to the next menu.
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_TRUE(hasFocus("Salir de Zorvik"));
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_TRUE(hasFocus("Resumen"));
    EXPECT_FALSE(stage.texts().contains("Salir de Zorvik"));

    // The sections beyond the ninth, which have no Ctrl and digit, are reached there.
    for (int step = 0; step < Section::Cloud; ++step)
        QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_TRUE(hasFocus("Mi nube"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(navigation.selection(), Section::Cloud);
    EXPECT_TRUE(eventually([&] { return !stage.texts().contains("Resumen"); }));

    // A title that has the focus opens with Return, Space or Down, and Escape gives the focus back to it, ringed.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("Ir"));
    QQuickItem *title = window.activeFocusItem();
    const auto *titleNode = QAccessible::queryAccessibleInterface(title);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Down}) {
        QTest::keyClick(&window, key);
        EXPECT_TRUE(hasFocus("Resumen")) << key;
        EXPECT_TRUE(titleNode->state().selected);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(hasFocus("Ir")) << key;
        EXPECT_FALSE(titleNode->state().selected);
        EXPECT_TRUE(title->property("visualFocus").toBool());
    }

    // From a title, F10 and the arrows lead through the menus, and the focus comes back to it after the last.
    QTest::keyClick(&window, Qt::Key_F10);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_TRUE(hasFocus("Ayuda de Zorvik"));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(hasFocus("Ir"));
}

TEST(MainWindow, EachTabStopIsNamedAndEachControlShowsItsRing)
{
    MainWindow shown;
    QQuickWindow &window = *shown.window;
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const QSize size : {QSize(1180, 800), QSize(860, 560)}) {
        window.resize(size);
        for (const Section section : {Section::Home, Section::Network}) {
            shown.navigation.setSelection(section);
            QTest::qWait(100);
            // Once round the window, from the menu bar on. A stop without a name is told by its type.
            QStringList stops;
            QStringList faults;
            QQuickItem *first = nullptr;
            for (int step = 0; step < 100; ++step) {
                QTest::keyClick(&window, Qt::Key_Tab);
                QQuickItem *item = window.activeFocusItem();
                if (!item || item == first)
                    break;
                first = first ? first : item;
                const auto *node = QAccessible::queryAccessibleInterface(item);
                const QString name = node ? node->text(QAccessible::Name) : QString();
                stops << name;
                if (name.isEmpty())
                    faults << item->metaObject()->className();
                else if (const QVariant ring = item->property("visualFocus"); ring.isValid() && !ring.toBool())
                    faults << name + " shows no ring";
            }
            EXPECT_THAT(faults, IsEmpty()) << size.width() << " " << Sections::rawValue(section).toStdString();
            const auto asking = stops.indexOf("Preguntar a la IA");
            EXPECT_EQ(stops.value(asking + 1), "Resumen");
        }
    }
}
