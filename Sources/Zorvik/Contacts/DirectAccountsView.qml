pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The two ways to an account that the address book lacks: adding it to the system, or connecting it directly.
ColumnLayout {
    id: root

    required property DirectAccountsModel model

    Layout.fillHeight: false
    spacing: 8

    Paragraph {
        text: L10n.tr("¿Falta una cuenta de Google u Outlook? Añádela en Ajustes › Cuentas de Internet y activa Contactos.")
        secondary: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.callout
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        text: L10n.tr("Abrir Cuentas de Internet")
        onClicked: Workspace.openSettings(Workspace.InternetAccounts)
    }

    Paragraph {
        text: L10n.tr("O conéctala directamente, solo para leer y encontrar repetidos:")
        secondary: true
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.callout
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: Theme.regular
        spacing: 16

        Repeater {
            model: root.model.rows

            RowLayout {
                id: entry

                required property int accountID
                required property string title
                required property bool isConnected

                spacing: 8

                SymbolLabel {
                    visible: entry.isConnected
                    symbol: "checkmark.circle.fill"
                    text: L10n.tr("%@ conectado", entry.title)
                    color: Theme.green
                }

                Button {
                    text: entry.isConnected ? L10n.tr("Desconectar") : L10n.tr("Conectar %@…", entry.title)
                    onClicked: entry.isConnected ? root.model.disconnectAccount(entry.accountID) : root.model.setUp(entry.accountID)
                }
            }
        }
    }

    Paragraph {
        visible: text !== ""
        text: root.model.keyringProblem
        color: Theme.orange
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.callout
    }
}
