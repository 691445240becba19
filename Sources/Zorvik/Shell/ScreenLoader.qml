import QtQuick
import Zorvik

// Holds the selected screen, and none while the window is closed or minimised, which ends that screen's loops.
// Screens are named by file so that each is read only when it is first shown.
Loader {
    id: root

    required property ContentModel content
    required property bool isOpen
    readonly property int section: isOpen ? content.navigation.selection : -1

    function open(section: int) {
        content.navigation.selection = section;
    }

    function openInDiskMap(folder) {
        content.openInDiskMap(folder);
    }

    function load() {
        switch (section) {
        case -1:
            return setSource("");
        case Section.Home:
            return setSource("../Home/HomeView.qml", {
                model: content.dashboard,
                junk: content.junk,
                temporary: content.temporary,
                photos: content.photos,
                network: content.network,
                maintenance: content.maintenance,
                ask: () => content.ask(),
                open
            });
        case Section.Status:
            return setSource("../Monitoring/StatusView.qml");
        case Section.Energy:
            return setSource("../Monitoring/EnergyView.qml", { model: content.energy });
        case Section.Optimize:
            return setSource("../Monitoring/OptimizerView.qml", { model: content.optimizer });
        case Section.Monitor:
            return setSource("../Monitoring/MonitorView.qml");
        case Section.Startup:
            return setSource("../Monitoring/StartupView.qml");
        case Section.Maintenance:
            return setSource("../Maintenance/MaintenanceView.qml", { model: content.maintenance });
        case Section.Photos:
            return setSource("../Photos/PhotosView.qml", { model: content.photos });
        case Section.Caches:
            return setSource("../Junk/JunkView.qml", { model: content.junk, openPermissions: () => open(Section.Permissions) });
        case Section.Temporary:
            return setSource("../Junk/FileListPage.qml", { model: content.temporary, section });
        case Section.LargeFiles:
            return setSource("../Junk/LargeFilesView.qml", { model: content.largeFiles });
        case Section.Duplicates:
            return setSource("../Duplicates/DuplicatesView.qml", { model: content.duplicates });
        case Section.DiskMap:
            return setSource("../DiskMap/DiskMapView.qml", { model: content.diskMap });
        case Section.Installers:
            return setSource("../Junk/InstallersView.qml", { model: content.installers });
        case Section.Projects:
            return setSource("../Junk/ProjectsView.qml", { model: content.projects });
        case Section.Network:
            return setSource("../Network/NetworkView.qml", { model: content.network });
        case Section.Uninstall:
            return setSource("../Uninstaller/UninstallView.qml", { model: content.uninstaller });
        case Section.Contacts:
            return setSource("../Contacts/ContactsView.qml", { model: content.contacts });
        case Section.Log:
            return setSource("../History/LogView.qml");
        case Section.Permissions:
            return setSource("PermissionsView.qml", { openInDiskMap });
        case Section.External:
            return setSource("../External/ExternalView.qml", { model: content.external, openMap: openInDiskMap });
        case Section.Organize:
            return setSource("NotInThisVersion.qml", { section, sentence: L10n.tr("Esta versión de Zorvik no ordena archivos.") });
        case Section.Cloud:
            return setSource("NotInThisVersion.qml", { section, sentence: L10n.tr("Esta versión de Zorvik no libera espacio de la nube.") });
        }
    }

    // Later, because the change may come from a handler inside the screen that is about to go.
    onSectionChanged: Qt.callLater(load)
    Component.onCompleted: Qt.callLater(load)
}
