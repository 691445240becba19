import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property DashboardModel model
    required property JunkModel junk
    required property FileListModel temporary
    required property PhotoCleanerModel photos
    required property NetworkModel network
    required property MaintenanceModel maintenance
    required property var ask
    required property var open

    section: Section.Home
    Component.onCompleted: model.refresh()

    ScrollView {
        ScanTile {
            model: root.model
            onScan: root.model.scan(root.junk, root.temporary)
            onAsk: root.ask()
        }

        DiskTile {
            model: root.model
        }

        GridLayout {
            // Narrow only once the page has a width: as it is made it has none, and the tiles would be laid out twice.
            columns: root.width > 0 && root.width < 800 ? 2 : 3
            rowSpacing: Theme.spacing
            columnSpacing: Theme.spacing

            SectionTile {
                section: Section.Caches
                figure: root.junk.hasScanned ? Format.fileSize(root.junk.totalSize) : L10n.tr("Sin escanear")
                detail: L10n.tr("Cachés, registros y descargas viejas")
                onClicked: root.open(section)
            }

            SectionTile {
                section: Section.Temporary
                figure: root.temporary.hasScanned ? Format.fileSize(root.temporary.totalSize) : L10n.tr("Sin escanear")
                detail: L10n.tr("Archivos de trabajo que ya nadie usa")
                onClicked: root.open(section)
            }

            SectionTile {
                section: Section.Photos
                figure: root.photos.stage === PhotoCleanerModel.Analysed ? L10n.tr("%lld repetidas", root.photos.repeatedCount)
                    : L10n.tr(root.photos.stage === PhotoCleanerModel.Analysing ? "Analizando…" : "Sin analizar")
                detail: L10n.tr("Fotos repetidas, parecidas o borrosas")
                onClicked: root.open(section)
            }

            SectionTile {
                section: Section.Network
                figure: L10n.tr(root.network.online ? "Con conexión" : "Sin conexión")
                detail: L10n.tr("Datos usados en este ciclo: %@", root.network.cycle.total)
                onClicked: root.open(section)
            }

            SectionTile {
                Layout.columnSpan: 2
                Layout.preferredWidth: 2
                section: Section.Maintenance
                figure: L10n.tr("%lld tareas activas", root.maintenance.enabledCount)
                detail: root.maintenance.report.length > 0 ? root.maintenance.report[0] : root.maintenance.status
                onClicked: root.open(section)
            }
        }
    }
}
