pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property DevicesModel model
    readonly property int count: model.devices.count

    spacing: Theme.spacing
    Component.onCompleted: model.scanIfNeverScanned()

    RowLayout {
        spacing: 8

        Spinner {
            visible: root.model.isScanning
        }

        Label {
            Layout.fillWidth: true
            text: root.model.isScanning ? L10n.tr("Buscando dispositivos…") : L10n.tr("Dispositivos en tu red: %lld", root.count)
            secondary: root.model.isScanning
            font.weight: root.model.isScanning ? Font.Normal : Font.DemiBold
        }

        Button {
            text: L10n.tr("Buscar otra vez")
            symbol: "arrow.clockwise"
            enabled: !root.model.isScanning
            onClicked: root.model.scan()
        }
    }

    RowList {
        visible: root.count > 0 || root.model.isScanning
        model: root.model.devices

        delegate: LanDeviceRow {
            onRenameWanted: sheet.ask(deviceId, editableName, mac === "" ? ip : ip + " · " + mac)
        }
    }

    FormRow {
        visible: root.count === 1 && !root.model.isScanning
        symbol: "info.circle"
        text: L10n.tr("Si faltan aparatos, permite que Zorvik vea tu red local.")

        Button {
            text: L10n.tr("Abrir Ajustes")
            onClicked: Workspace.openSettings(Workspace.Network)
        }
    }

    Placeholder {
        visible: root.count === 0 && !root.model.isScanning
        symbol: "wifi.slash"
        title: L10n.tr("No se encontraron dispositivos")
        detail: L10n.tr("Comprueba que estás conectado a una red.")
    }

    Paragraph {
        text: L10n.tr("Aparecen los aparatos que responden ahora. Los que están dormidos pueden no aparecer.")
        secondary: true
        font.pixelSize: Theme.caption
    }

    RenameDeviceSheet {
        id: sheet

        model: root.model
    }
}
