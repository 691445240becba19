#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/Location.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Disk/FolderAccess.h"

struct FolderEntry {
    Q_GADGET
    Q_PROPERTY(Location folder MEMBER folder)

public:
    Location folder;

    [[nodiscard]] const Path &key() const { return folder.path; }
    bool operator==(const FolderEntry &) const = default;
};

/// The folders that one screen works on. After every action they are read again from where they are stored.
class ChosenFolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model makes it")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    ChosenFolders(const QString &key, QObject *parent);

    [[nodiscard]] std::vector<Path> folders() const;
    [[nodiscard]] RowModel *rows() { return &m_rows; }

    /// The suggestions whose folder is not chosen yet. Each names a folder of the home as the Mac does.
    Q_INVOKABLE QStringList unchosen(QStringList suggestions) const;

    std::expected<void, QString> add(const Path &folder);
    Q_INVOKABLE void addSuggestion(const QString &name);
    Q_INVOKABLE void remove(const Location &folder);

    /// Asks the user for one more.
    Q_INVOKABLE QmlTask choose();

Q_SIGNALS:
    /// After every action, even one that changed nothing, such as a panel that was cancelled: the screen starts its
    /// list over from the folders as they are now.
    void changed();

private:
    void reload();

    FolderAccess m_access;
    KeyedList<FolderEntry> m_rows{this};
};
