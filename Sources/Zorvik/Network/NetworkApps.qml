pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property NetworkModel model
    readonly property InspectionModel inspection: model.inspection
    readonly property NetworkAppsModel list: NetworkAppsModel { inspection: root.inspection }

    spacing: Theme.spacing

    WhileShown {
        loop: root.inspection.inspect
    }

    Switch {
        Layout.fillWidth: true
        text: L10n.tr("Buscar el nombre de las direcciones remotas (DNS)")
        isOn: root.inspection.resolvesNames
        onSwitched: on => root.inspection.resolvesNames = on
    }

    ProgressView {
        visible: !root.inspection.loadedConnections
        text: L10n.tr("Midiendo…")
    }

    RowList {
        visible: root.inspection.loadedConnections
        model: root.list.rows

        delegate: NetworkAppRow {
            showsBits: root.model.showsBits
            onClicked: if (isApp) root.list.toggle(pid)
        }
    }
}
