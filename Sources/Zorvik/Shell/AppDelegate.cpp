#include "Zorvik/Shell/AppDelegate.h"

#include "Zorvik/MenuBar/RunnerStatusItem.h"
#include "Zorvik/Shell/AppLanguage.h"
#include "Zorvik/Theme/AppIcon.h"
#include "Zorvik/Theme/Typefaces.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikPlatform/Instance.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

void bringForward(QWindow &window)
{
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.setVisible(true);
    window.raise();
    window.requestActivate();
}

} // namespace

AppDelegate::Language::Language()
{
    AppLanguage::followSystemOnce();
    L10n::setLanguage(AppLanguage::interfaceLanguage());
}

AppDelegate::AppDelegate()
    : m_views({"Shell/MainWindow.qml", "Home/HomeView.qml"})
    , m_content(m_navigation, m_maintenance, m_energy, m_network)
{
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    AppLanguage::restart = [this] {
        Instance::relaunchAfterExit();
        quit();
    };
    DeletionLog::shared().keepHistory(RecoveryHistory::shared());
    m_maintenance.schedule();
    m_energy.record();
    m_menuBar.measure();
    m_network.run();

    // At log-out the screen may go away before the program is told to end, so it also saves when it is warned.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &AppDelegate::applicationWillTerminate);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);

    // The engine is still reading the first views. Meanwhile, what the window would otherwise wait for as it is made:
    // its icon (painted any sooner, it would hold up the engine's start), its faces, and the accessibility bus, which
    // asking whether anything listens connects to.
    QGuiApplication::setWindowIcon(appIcon());
    Typefaces::find(Typefaces::firstScreen());
    std::ignore = QAccessible::isActive();
    showWindow();

    // The tray waits for the first frame, which a window that starts minimised never draws, and so does what the window
    // shows only when asked: its menus and tooltips.
    connect(
        m_mainWindow.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            showStatusItem();
            m_views.preload({"Shell/MainMenus.qml", "Theme/HintBubble.qml"});
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(1s, this, &AppDelegate::showStatusItem);
}

void AppDelegate::showWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = m_views.createWindow(
            "Shell/MainWindow.qml", {{"app", QVariant::fromValue(this)}, {"content", QVariant::fromValue(&m_content)}});
    }
    bringForward(*m_mainWindow);
}

void AppDelegate::showHelp()
{
    if (!m_helpWindow)
        m_helpWindow = m_views.createWindow("Help/HelpWindow.qml", {{"app", QVariant::fromValue(this)}});
    bringForward(*m_helpWindow);
}

void AppDelegate::open(Section section)
{
    m_navigation.setSelection(section);
    showWindow();
}

void AppDelegate::leave()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return quit();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog))
            window->close();
    }
}

void AppDelegate::quit()
{
    QCoreApplication::exit();
}

void AppDelegate::applicationWillTerminate()
{
    m_network.saveBeforeQuitting();
}

void AppDelegate::showStatusItem()
{
    if (m_statusItem)
        return;
    m_statusItem = std::make_unique<RunnerStatusItem>(m_menuBar, m_network, m_maintenance, m_views);
    connect(m_statusItem.get(), &RunnerStatusItem::openMainRequested, this,
            [this](std::optional<Section> section) { open(section.value_or(m_navigation.selection())); });
    connect(m_statusItem.get(), &RunnerStatusItem::quitRequested, this, &AppDelegate::quit);
    m_statusItem->animate();
}
