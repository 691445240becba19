#pragma once

#include "Zorvik/Junk/FileListModel.h"

/// The junk screen: one list for each kind of junk, and the size of the Trash.
class JunkModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(Tab tab MEMBER m_tab NOTIFY tabChanged)
    Q_PROPERTY(FileListModel *list READ list NOTIFY listChanged)
    Q_PROPERTY(bool hasScanned READ hasScanned NOTIFY resultsChanged)
    Q_PROPERTY(qint64 totalSize READ totalSize NOTIFY resultsChanged)
    Q_PROPERTY(int logDays READ logDays WRITE setLogDays NOTIFY logsChanged)
    Q_PROPERTY(bool developerEnabled READ developerEnabled WRITE setDeveloperEnabled NOTIFY developerEnabledChanged)
    Q_PROPERTY(QString trashSize READ trashSizeText NOTIFY trashChanged)
    Q_PROPERTY(bool trashChecked READ trashChecked NOTIFY trashChanged)

public:
    enum Tab { Caches, Logs, Downloads, Developer };
    Q_ENUM(Tab)

    explicit JunkModel(QObject *parent = nullptr);

    /// Another object after every setLogDays(), so it is not to be kept.
    [[nodiscard]] FileListModel *logs() const { return m_logs; }

    /// That of the tab.
    [[nodiscard]] FileListModel *list() const;

    /// All four, less the developer's while that is switched off.
    [[nodiscard]] QList<FileListModel *> activeLists() const;

    /// Whether any of those has been scanned, and what they hold together.
    [[nodiscard]] bool hasScanned() const;
    [[nodiscard]] qint64 totalSize() const;

    [[nodiscard]] int logDays() const { return m_logDays; }
    void setLogDays(int days);

    [[nodiscard]] bool developerEnabled() const { return m_developerEnabled; }
    void setDeveloperEnabled(bool enabled);

    /// The last size stays until the new one arrives.
    Q_INVOKABLE QmlTask measureTrash();

    /// Nothing until it has been measured, and when the Trash may not be listed.
    [[nodiscard]] std::optional<qint64> trashSize() const { return m_trashSize; }
    [[nodiscard]] bool trashChecked() const { return m_trashChecked; }

    FileListModel *const caches;
    FileListModel *const downloads;
    FileListModel *const developer;

Q_SIGNALS:
    void tabChanged();
    void listChanged();
    void logsChanged();
    void resultsChanged();
    void developerEnabledChanged();
    void trashChanged();

private:
    [[nodiscard]] QString trashSizeText() const;

    Tab m_tab = Caches;
    int m_logDays = 30;
    FileListModel *m_logs;
    bool m_developerEnabled;
    std::optional<qint64> m_trashSize;
    bool m_trashChecked = false;
};
