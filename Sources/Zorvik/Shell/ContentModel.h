#pragma once

#include "Zorvik/Assistant/AssistantModel.h"
#include "Zorvik/Contacts/ContactCleanerModel.h"
#include "Zorvik/DiskMap/DiskMapModel.h"
#include "Zorvik/Duplicates/DuplicatesModel.h"
#include "Zorvik/External/ExternalModel.h"
#include "Zorvik/Home/DashboardModel.h"
#include "Zorvik/Junk/InstallersModel.h"
#include "Zorvik/Junk/JunkModel.h"
#include "Zorvik/Junk/LargeFilesModel.h"
#include "Zorvik/Junk/ProjectsModel.h"
#include "Zorvik/Maintenance/MaintenanceModel.h"
#include "Zorvik/Monitoring/EnergyModel.h"
#include "Zorvik/Monitoring/OptimizerModel.h"
#include "Zorvik/Network/NetworkModel.h"
#include "Zorvik/Photos/PhotoCleanerModel.h"
#include "Zorvik/Shell/Navigation.h"
#include "Zorvik/Uninstaller/UninstallModel.h"

/// The models of the main window's screens, which keep their state while another screen is shown, and the actions
/// that cross from one screen to another. Making a model starts no work.
class ContentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")
    Q_PROPERTY(Navigation *navigation MEMBER navigation CONSTANT)
    Q_PROPERTY(MaintenanceModel *maintenance MEMBER maintenance CONSTANT)
    Q_PROPERTY(EnergyModel *energy MEMBER energy CONSTANT)
    Q_PROPERTY(NetworkModel *network MEMBER network CONSTANT)
    Q_PROPERTY(DashboardModel *dashboard MEMBER dashboard CONSTANT)
    Q_PROPERTY(OptimizerModel *optimizer MEMBER optimizer CONSTANT)
    Q_PROPERTY(PhotoCleanerModel *photos MEMBER photos CONSTANT)
    Q_PROPERTY(ContactCleanerModel *contacts MEMBER contacts CONSTANT)
    Q_PROPERTY(JunkModel *junk MEMBER junk CONSTANT)
    Q_PROPERTY(FileListModel *temporary MEMBER temporary CONSTANT)
    Q_PROPERTY(LargeFilesModel *largeFiles MEMBER largeFiles CONSTANT)
    Q_PROPERTY(DuplicatesModel *duplicates MEMBER duplicates CONSTANT)
    Q_PROPERTY(InstallersModel *installers MEMBER installers CONSTANT)
    Q_PROPERTY(ProjectsModel *projects MEMBER projects CONSTANT)
    Q_PROPERTY(ExternalModel *external MEMBER external CONSTANT)
    Q_PROPERTY(DiskMapModel *diskMap MEMBER diskMap CONSTANT)
    Q_PROPERTY(UninstallModel *uninstaller MEMBER uninstaller CONSTANT)
    Q_PROPERTY(AssistantModel *assistant MEMBER assistant CONSTANT)

public:
    ContentModel(Navigation &navigation, MaintenanceModel &maintenance, EnergyModel &energy, NetworkModel &network);

    Q_INVOKABLE void openInDiskMap(const Location &folder);

    /// Opens the assistant about the selected screen.
    Q_INVOKABLE void ask();

    [[nodiscard]] AssistantContext assistantContext(Section section);

    /// Carries out one command of the assistant, and words its outcome.
    QCoro::Task<QString> perform(AssistantCommand command);

    Navigation *const navigation;
    MaintenanceModel *const maintenance;
    EnergyModel *const energy;
    NetworkModel *const network;

    DashboardModel *const dashboard = new DashboardModel(this);
    OptimizerModel *const optimizer = new OptimizerModel(this);
    PhotoCleanerModel *const photos = new PhotoCleanerModel(this);
    ContactCleanerModel *const contacts = new ContactCleanerModel(this);
    JunkModel *const junk = new JunkModel(this);
    FileListModel *const temporary = FileListModel::temporary(this);
    LargeFilesModel *const largeFiles = new LargeFilesModel(this);
    DuplicatesModel *const duplicates = new DuplicatesModel(this);
    InstallersModel *const installers = new InstallersModel(this);
    ProjectsModel *const projects = new ProjectsModel(this);
    ExternalModel *const external = new ExternalModel(this);
    DiskMapModel *const diskMap = new DiskMapModel(this);
    UninstallModel *const uninstaller = new UninstallModel(this);
    AssistantModel *const assistant = new AssistantModel(this);
};
