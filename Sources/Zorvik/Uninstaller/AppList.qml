pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property UninstallModel model

    spacing: 4

    CheckBox {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.small
        text: L10n.tr("Ordenar por tamaño")
        isOn: root.model.list.sortBySize
        onSwitched: on => root.model.list.sortBySize = on
    }

    RowList {
        model: root.model.list.rows

        delegate: AppRow {
            onClicked: root.model.pick(bundle)
        }

        Paragraph {
            anchors { fill: parent; margins: Theme.margin }
            visible: root.model.list.hasLoaded && root.model.list.rows.count === 0
            text: L10n.tr("No encontramos apps en la carpeta Aplicaciones.")
            secondary: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
