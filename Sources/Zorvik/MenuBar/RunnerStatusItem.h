#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

/// Zorvik's icon in the tray, which stays when the windows are closed.
class RunnerStatusItem : public QObject {
    Q_OBJECT

public:
    RunnerStatusItem();

Q_SIGNALS:
    void openMainRequested();
    void quitRequested();

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};
