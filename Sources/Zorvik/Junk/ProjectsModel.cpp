#include "Zorvik/Junk/ProjectsModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Cleaning/Scanners/ArtifactScanner.h"
#include "ZorvikPlatform/Places.h"

ProjectsModel::ProjectsModel(QObject *parent)
    : QObject(parent)
{
    connect(chosen, &ChosenFolders::changed, this, [this] {
        std::exchange(m_list, makeList())->retire();
        applyFilter();
        Q_EMIT listChanged();
    });
}

void ProjectsModel::setMinimumDays(int days)
{
    assign(m_minimumDays, days, this, &ProjectsModel::minimumDaysChanged);
    applyFilter();
}

FileListModel *ProjectsModel::makeList()
{
    const std::vector<Path> folders = chosen->folders();
    const auto scan = [folders] { return ArtifactScanner(folders, PathGuard(Places::userHome())).scan(Dates::now()); };
    return new FileListModel(folders, scan, this);
}

void ProjectsModel::applyFilter()
{
    m_list->clearSelection();
    const Date cutOff = Dates::now() - std::chrono::days(m_minimumDays);
    const auto isIdle = [cutOff](const ScanItem &item) { return item.lastUsed && *item.lastUsed <= cutOff; };
    m_list->setFilter(m_minimumDays < 1 ? FileListModel::Filter() : isIdle);
}
