import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property LargeFilesModel model

    section: Section.LargeFiles

    Flow {
        Layout.fillWidth: true
        spacing: 14

        Picker {
            title: L10n.tr("Tamaño")
            options: [
                { label: L10n.tr("Más de 100 MB"), value: 100e6 },
                { label: L10n.tr("Más de 500 MB"), value: 500e6 },
                { label: L10n.tr("Más de 1 GB"), value: 1e9 }
            ]
            value: root.model.minimumSize
            onChosen: bytes => root.model.minimumSize = bytes
        }

        Picker {
            title: L10n.tr("Tipo")
            options: root.model.kinds
            value: root.model.kind
            onChosen: kind => root.model.kind = kind
        }

        Picker {
            title: L10n.tr("Sin abrir")
            options: [
                { label: L10n.tr("Cualquier fecha"), value: 0 },
                { label: L10n.tr("Hace 6 meses"), value: 180 },
                { label: L10n.tr("Hace 1 año"), value: 365 }
            ]
            value: root.model.minimumAgeDays
            onChosen: days => root.model.minimumAgeDays = days
        }
    }

    FileListView {
        model: root.model.list
        section: root.section
    }
}
