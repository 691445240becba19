#pragma once

#include "Zorvik/MenuBar/MenuBarModel.h"
#include "Zorvik/Shell/ContentModel.h"
#include "Zorvik/Support/ViewEngine.h"

class RunnerStatusItem;

/// Owns everything that outlives a window, runs the start-up sequence and decides what quitting means.
class AppDelegate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one, made at launch")

public:
    AppDelegate();
    ~AppDelegate() override;

    void applicationDidFinishLaunching();

    void showWindow();
    Q_INVOKABLE void showHelp();

    /// Brings the main window forward on that screen.
    Q_INVOKABLE void open(Sections::Id section);

    /// What the keyboard's Quit does: closes the windows and stays in the tray. Without a tray it really quits.
    Q_INVOKABLE void leave();

    /// Ends the process.
    void quit();

private:
    void applicationWillTerminate();
    void showStatusItem();

    /// The interface language, which the models may speak from the start.
    struct Language {
        Language();
    };

    ViewEngine m_views;  ///< First, so that the first views are read while the rest is made.
    Language m_language; ///< Next, before any model.
    MaintenanceModel m_maintenance;
    EnergyModel m_energy;
    MenuBarModel m_menuBar;
    NetworkModel m_network;
    Navigation m_navigation;
    ContentModel m_content;

    std::unique_ptr<QQuickWindow> m_mainWindow;
    std::unique_ptr<QQuickWindow> m_helpWindow;
    std::unique_ptr<RunnerStatusItem> m_statusItem;
};
