pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property InspectionModel inspection
    readonly property NetworkPortsModel model: NetworkPortsModel { inspection: root.inspection }

    spacing: Theme.spacing

    WhileShown {
        loop: root.inspection.inspect
    }

    Paragraph {
        text: L10n.tr("Programas de tu usuario que esperan conexiones, como servidores de desarrollo.")
        secondary: true
    }

    ProgressView {
        visible: !root.inspection.loadedConnections
        text: L10n.tr("Midiendo…")
    }

    Placeholder {
        visible: root.inspection.loadedConnections && root.model.ports.count === 0
        symbol: "network.slash"
        title: L10n.tr("No hay puertos abiertos")
    }

    RowList {
        visible: root.model.ports.count > 0
        model: root.model.ports

        delegate: ListRow {
            id: row

            required property string rowId
            required property string port
            required property string process
            required property string caption
            required property bool canClose

            spacing: 8
            Accessible.name: process

            Label {
                Layout.preferredWidth: 70
                text: row.port
                font { family: Theme.mono; pixelSize: Theme.title3; bold: true }
            }

            ColumnLayout {
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: row.process
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }

                Caption {
                    text: row.caption
                }
            }

            Button {
                text: L10n.tr("Copiar puerto")
                size: Theme.small
                onClicked: root.model.copyPort(row.port)
            }

            Button {
                text: L10n.tr("Copiar URL")
                size: Theme.small
                onClicked: root.model.copyUrl(row.port)
            }

            // A disabled button feels no pointer, and that is when its hint matters most.
            Item {
                implicitWidth: close.implicitWidth
                implicitHeight: close.implicitHeight

                HintArea {
                    visible: !row.canClose
                    text: close.hint
                }

                Button {
                    id: close

                    text: L10n.tr("Cerrar")
                    hint: L10n.tr(row.canClose ? "Pide al programa que se cierre" : "Es parte de macOS y no se puede cerrar desde aquí")
                    size: Theme.small
                    destructive: true
                    enabled: row.canClose
                    onClicked: root.model.askToClose(row.rowId)
                }
            }
        }
    }

    Paragraph {
        visible: text !== ""
        text: root.model.message
        secondary: true
        font.pixelSize: Theme.callout
    }

    Alert {
        isPresented: root.model.isAsking
        title: L10n.tr(root.model.asksToForce ? "El programa sigue abierto" : "¿Cerrar este programa?")
        message: root.model.warning
        confirmText: L10n.tr(root.model.asksToForce ? "Forzar el cierre" : "Cerrar")
        destructive: true
        onConfirmed: root.model.confirm()
        onDismissed: root.model.dismiss()
    }
}
