pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// Review and removal over one FileListModel. FileListPage is the same below the section's header.
ColumnLayout {
    id: root

    required property FileListModel model
    required property int section
    readonly property bool showsItems: !model.isWorking && !model.isEmpty

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.spacing

    ProgressView {
        visible: root.model.isWorking
        text: L10n.tr("Buscando… esto puede tardar un momento.")
        tint: Section.color(root.section)
    }

    EmptyStateView {
        visible: !root.model.isWorking && root.model.isEmpty
        section: root.section
        title: L10n.tr(root.model.hasScanned ? "¡Todo limpio!" : "Empecemos")
        detail: L10n.tr(root.model.hasScanned ? "No hay nada que borrar aquí." : "Primero buscamos. No se borra nada todavía.")
        button: L10n.tr(root.model.hasScanned ? "Buscar otra vez" : "Buscar ahora")
        onAction: root.model.scan()
    }

    Paragraph {
        visible: root.showsItems
        text: L10n.tr("Encontramos %@. Marca lo que quieras borrar.", Format.fileSize(root.model.totalSize))
        font.weight: Font.DemiBold
    }

    RowList {
        visible: root.showsItems
        model: root.model.rows

        delegate: ItemRow {
            required property double rowId

            onSwitched: on => root.model.setMarked(rowId, on)
        }
    }

    ResultMessage {
        text: root.model.message
    }

    Divider {
        visible: root.showsItems
    }

    RowLayout {
        visible: root.showsItems
        spacing: 6

        Button {
            text: L10n.tr("Buscar otra vez")
            symbol: "arrow.clockwise"
            iconOnly: root.width < 700
            size: Theme.large
            onClicked: root.model.scan()
        }

        Button {
            readonly property bool isAllSelected: root.model.selectedCount > 0 && root.model.selectedCount === root.model.rows.count

            text: L10n.tr(isAllSelected ? "Quitar selección" : "Seleccionar todo")
            size: Theme.large
            onClicked: isAllSelected ? root.model.clearSelection() : root.model.selectAll()
        }

        Button {
            visible: root.model.hasRecommended
            text: L10n.tr("Marcar lo recomendado")
            size: Theme.large
            onClicked: root.model.selectRecommended()
        }

        Spacer {}

        Button {
            text: L10n.tr("Borrar lo marcado (%@)", Format.fileSize(root.model.selectedSize))
            size: Theme.large
            prominent: true
            enabled: root.model.selectedCount > 0
            onClicked: root.model.askToTrash()
        }
    }

    ConfirmSheet {
        confirmation: root.model.confirmation
    }
}
