#pragma once

#include "Zorvik/Junk/ChosenFolders.h"
#include "Zorvik/Junk/FileListModel.h"

/// The projects screen: the build folders inside the chosen folders, narrowed by how long a project has lain idle.
class ProjectsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(ChosenFolders *chosen MEMBER chosen CONSTANT)
    Q_PROPERTY(FileListModel *list READ list NOTIFY listChanged)
    Q_PROPERTY(int minimumDays READ minimumDays WRITE setMinimumDays NOTIFY minimumDaysChanged)

public:
    explicit ProjectsModel(QObject *parent = nullptr);

    /// A new, unscanned one after every action on the folders.
    [[nodiscard]] FileListModel *list() const { return m_list; }

    [[nodiscard]] int minimumDays() const { return m_minimumDays; }
    void setMinimumDays(int days);

    ChosenFolders *const chosen = new ChosenFolders("projectFolders", this);

Q_SIGNALS:
    void listChanged();
    void minimumDaysChanged();

private:
    [[nodiscard]] FileListModel *makeList();
    void applyFilter();

    FileListModel *m_list = makeList();
    int m_minimumDays = 0;
};
