#pragma once

#include "Zorvik/Support/Location.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikPlatform/Desktop.h"

#include <functional>

/// What views ask of the user's other programs. When none takes the request, the main window says so.
class Workspace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl donationUrl READ donationUrl CONSTANT)

public:
    enum SettingsPage {
        Privacy = int(Desktop::SettingsPage::Privacy),
        LoginItems = int(Desktop::SettingsPage::LoginItems),
        Network = int(Desktop::SettingsPage::Network),
        InternetAccounts = int(Desktop::SettingsPage::InternetAccounts),
    };
    Q_ENUM(SettingsPage)

    [[nodiscard]] static QUrl donationUrl();

    Q_INVOKABLE void openUrl(const QUrl &url);
    Q_INVOKABLE void openFolder(const Location &folder);
    Q_INVOKABLE void openTrash();
    Q_INVOKABLE void openSettings(Workspace::SettingsPage page);
    Q_INVOKABLE void openActivityMonitor();
    Q_INVOKABLE void reveal(const Location &file);

    /// In a small window of Zorvik's own, which never runs or opens the file.
    Q_INVOKABLE void preview(const Location &file) { Q_EMIT previewRequested(file); }

    Q_INVOKABLE static void copy(const QString &text);

Q_SIGNALS:
    void previewRequested(const Location &file);
    void failed(const QString &reason);

private:
    QCoro::Task<> request(std::function<bool()> handOver);
};
