pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The files of the application that was picked.
ColumnLayout {
    id: root

    required property UninstallModel model

    spacing: Theme.spacing

    RowList {
        model: root.model.files

        delegate: ItemRow {
            required property double rowId

            onSwitched: on => root.model.setMarked(rowId, on)
        }

        Placeholder {
            anchors { fill: parent; margins: Theme.margin }
            visible: root.model.files.count === 0
            symbol: "app.dashed"
            title: L10n.tr(!root.model.hasCurrent ? "Elige una app de la lista"
                : root.model.isSearching ? "Buscando archivos…" : "No hay nada que borrar aquí.")
        }
    }

    Paragraph {
        visible: text !== ""
        text: root.model.message
        font.pixelSize: Theme.callout
        maximumLineCount: 6
    }

    RowLayout {
        Spinner {
            visible: root.model.isWorking
        }

        Spacer {}

        Button {
            text: L10n.tr("Desinstalar (%@)", Format.fileSize(root.model.selectedSize))
            size: Theme.large
            prominent: true
            enabled: root.model.hasSelected && !root.model.isWorking
            onClicked: root.model.askToUninstall()
        }
    }
}
