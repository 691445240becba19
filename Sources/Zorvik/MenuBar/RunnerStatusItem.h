#pragma once

#include "Zorvik/MenuBar/Popover.h"
#include "Zorvik/MenuBar/RunnerAnimation.h"
#include "Zorvik/Shell/Section.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <map>

class MaintenanceModel;
class NetworkModel;
class ViewEngine;

/// Zorvik's icon in the tray, which stays when the windows are closed: the runner, its panel and its menu.
class RunnerStatusItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")

public:
    RunnerStatusItem(MenuBarModel &model, NetworkModel &network, MaintenanceModel &maintenance, ViewEngine &views);

    /// Shows the icon, and keeps it moving for good.
    void animate();

    /// Closes the panel first.
    Q_INVOKABLE void openSection(Sections::Id section);

Q_SIGNALS:
    /// Without a section, the window stays on the one that it shows.
    void openMainRequested(std::optional<Sections::Id> section);
    void quitRequested();

private:
    QCoro::Task<> showNextFrame();
    [[nodiscard]] const QIcon &picture(const RunnerAnimation::Frame &frame);
    void clicked(QSystemTrayIcon::ActivationReason reason);
    void showMenu();
    void toggle();
    void closePanel();

    MenuBarModel &m_model;
    NetworkModel &m_network;
    MaintenanceModel &m_maintenance;
    ViewEngine &m_views;

    QMenu m_menu;
    QSystemTrayIcon m_icon;
    std::optional<Popover> m_popover; ///< Made at the first click.

    RunnerAnimation m_animation;
    std::map<RunnerAnimation::Frame, QIcon> m_cache;
    Loop m_loop{{}, [this](std::stop_token) { return showNextFrame(); }, this};
};
