pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property DiskMapModel model
    readonly property bool hasFolder: model.path.count > 0

    section: Section.DiskMap

    RowLayout {
        spacing: 8

        Breadcrumbs {
            folders: root.model.path
            onChosen: index => root.model.go(index)
        }

        SizeLabel {
            visible: root.hasFolder
            bytes: root.model.total
            secondary: true
        }

        Button {
            visible: root.hasFolder
            text: L10n.tr("Actualizar")
            symbol: "arrow.clockwise"
            iconOnly: true
            onClicked: root.model.rescan()
        }

        Button {
            text: L10n.tr("Elegir carpeta o disco…")
            onClicked: root.model.startAtChosenFolder()
        }
    }

    EmptyStateView {
        visible: !root.hasFolder
        section: root.section
        title: L10n.tr("¿Qué ocupa tu disco?")
        detail: L10n.tr("Cada rectángulo es una carpeta o archivo: cuanto más grande, más espacio usa.")
        button: L10n.tr("Analizar mi carpeta personal")
        onAction: root.model.startAtHome()
    }

    ProgressView {
        visible: root.model.isScanning
        text: root.model.progress
        tint: Section.color(root.section)

        Button {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.tr("Cancelar")
            onClicked: root.model.cancel()
        }
    }

    SplitPanes {
        visible: root.hasFolder && !root.model.isScanning
        orientation: Qt.Vertical
        minimumFirst: 160
        minimumSecond: 140

        first: TreemapView {
            id: treemap

            anchors.fill: parent
            model: root.model

            Panel {
                anchors.fill: parent
                visible: root.model.total === 0
            }

            Item {
                id: pointer

                x: treemap.pointer.x
                y: treemap.pointer.y
                height: 16
            }

            Hint {
                target: pointer
                text: treemap.hint
                isShown: treemap.visible
            }
        }

        second: RowList {
            id: list

            anchors.fill: parent
            model: root.model.entries

            delegate: DiskEntryRow {
                required property double rowId

                highlighted: rowId === root.model.highlighted
                onSelected: root.model.highlight(rowId)
                onOpened: root.model.open(rowId)
                onTrashWanted: root.model.askToTrash(rowId)
            }
        }
    }

    Paragraph {
        visible: text !== ""
        text: root.model.message
        font.pixelSize: Theme.callout
        maximumLineCount: 3
    }

    Connections {
        function onHighlightedChanged() {
            list.view.positionViewAtIndex(root.model.highlightedIndex(), ListView.Contain);
        }

        target: root.model
    }

    ConfirmSheet {
        confirmation: root.model.confirmation
    }
}
