pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property DuplicatesModel model
    readonly property bool isWorking: model.progress !== ""
    readonly property bool hasFolders: model.chosen.rows.count > 0
    readonly property bool showsGroups: !isWorking && hasFolders && model.groupCount > 0

    section: Section.Duplicates

    FolderBar {
        chosen: root.model.chosen
        suggestions: ["Downloads", "Documents", "Desktop"]
    }

    ProgressView {
        visible: root.isWorking
        tint: Section.color(root.section)

        // Delayed, because thousands of texts can arrive between two frames.
        Binding on text {
            value: root.model.progress
            delayed: true
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.tr("Cancelar")
            onClicked: root.model.reset()
        }
    }

    Placeholder {
        visible: !root.isWorking && !root.hasFolders
        symbol: "folder.badge.questionmark"
        title: L10n.tr("Elige dónde buscar")
        detail: L10n.tr("Pulsa una carpeta de arriba o elige otra.")
    }

    EmptyStateView {
        visible: !root.isWorking && root.hasFolders && root.model.groupCount === 0
        section: root.section
        title: L10n.tr(root.model.hasScanned ? "No hay archivos repetidos" : "Busquemos repetidos")
        detail: L10n.tr("Comparamos el contenido exacto, no solo el nombre. No se borra nada todavía.")
        button: L10n.tr(root.model.hasScanned ? "Buscar otra vez" : "Buscar duplicados")
        onAction: root.model.scan()
    }

    Paragraph {
        visible: root.showsGroups
        text: L10n.tr("%lld grupos repetidos. Puedes recuperar %@.", root.model.groupCount, Format.fileSize(root.model.recoverable))
        font.weight: Font.DemiBold
    }

    RowList {
        visible: root.showsGroups
        model: root.model.rows

        delegate: DuplicateFileRow {
            required property double rowId

            onSwitched: on => root.model.setMarked(rowId, on)
        }
    }

    RowLayout {
        visible: root.showsGroups
        spacing: 6

        Button {
            text: L10n.tr("Buscar otra vez")
            symbol: "arrow.clockwise"
            iconOnly: root.width < 760
            size: Theme.large
            onClicked: root.model.scan()
        }

        Button {
            text: L10n.tr("Marcar todas las copias")
            size: Theme.large
            onClicked: root.model.selectAllCopies()
        }

        Button {
            text: L10n.tr("Quitar selección")
            size: Theme.large
            onClicked: root.model.clearSelection()
        }

        Spacer {}

        Button {
            text: L10n.tr("Mover a la Papelera (%@)", Format.fileSize(root.model.removalSize))
            size: Theme.large
            prominent: true
            enabled: root.model.removalCount > 0
            onClicked: root.model.askToTrash()
        }
    }

    ResultMessage {
        text: root.model.message
    }

    ConfirmSheet {
        confirmation: root.model.confirmation
    }
}
