#pragma once

#include "Zorvik/Junk/ChosenFolders.h"

/// The state of the settings screen, read afresh each time the screen is shown.
class PermissionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fullAccess READ fullAccess NOTIFY fullAccessChanged)
    Q_PROPERTY(ChosenFolders *authorized MEMBER authorized CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    explicit PermissionsModel(QObject *parent = nullptr);

    Q_INVOKABLE void checkFullAccess();

    /// Asks for a folder and authorises it.
    Q_INVOKABLE QmlTask chooseAndAuthorize();
    void authorize(const Path &folder);

    [[nodiscard]] bool fullAccess() const { return m_fullAccess; }
    [[nodiscard]] QString message() const { return m_message; }

    ChosenFolders *const authorized = new ChosenFolders("authorizedFolderBookmarks", this);

Q_SIGNALS:
    void fullAccessChanged();
    void messageChanged();

private:
    bool m_fullAccess = false;
    QString m_message;
};
