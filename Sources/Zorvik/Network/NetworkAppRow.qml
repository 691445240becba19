pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// A program with its rates, one of its sockets, or the line that says that it has none.
ListRow {
    id: root

    required property int pid
    required property bool isApp
    required property bool isOpen
    required property string name
    required property double download
    required property double upload
    required property double sessionBytes
    required property string proto
    required property string scope
    required property string localPort
    required property string socketState
    property bool showsBits: false

    component Cell: Label {
        Layout.preferredWidth: 100
        horizontalAlignment: Text.AlignRight
        font { family: Theme.mono; pixelSize: Theme.callout }
    }

    interactive: isApp
    leftPadding: isApp ? 12 : 38
    verticalPadding: isApp ? 10 : 6
    Accessible.name: name
    Keys.onRightPressed: if (!isOpen) clicked()
    Keys.onLeftPressed: if (isOpen) clicked()

    When {
        active: root.isApp

        RowLayout {
            spacing: root.spacing

            SymbolIcon {
                name: root.isOpen ? "chevron.down" : "chevron.right"
                color: Theme.secondary
            }

            Label {
                Layout.fillWidth: true
                text: root.name
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }

            Cell {
                text: "↓ " + Format.rate(root.download, root.showsBits)
                color: Neon.cyan
            }

            Cell {
                text: "↑ " + Format.rate(root.upload, root.showsBits)
                color: Neon.violet
            }

            Cell {
                Layout.preferredWidth: 80
                text: Format.fileSize(root.sessionBytes)
                secondary: true
                Accessible.description: sessionHint.text

                HintArea {
                    id: sessionHint

                    text: L10n.tr("Total desde que empezaste a mirar")
                }
            }
        }
    }

    When {
        active: root.proto !== ""

        RowLayout {
            spacing: root.spacing

            Label {
                Layout.preferredWidth: 34
                text: root.proto
                font { pixelSize: Theme.caption; bold: true }
            }

            ColumnLayout {
                spacing: 1

                SelectableText {
                    text: root.name
                    wrapMode: TextEdit.NoWrap
                    clip: true
                    font.pixelSize: Theme.callout
                    Accessible.ignored: true
                }

                Caption {
                    visible: text !== ""
                    text: root.scope
                }
            }

            Caption {
                Layout.fillWidth: false
                text: L10n.tr("Puerto local %@", root.localPort)
            }

            Cell {
                text: root.socketState
                font.pixelSize: Theme.caption
            }
        }
    }

    Label {
        Layout.fillWidth: true
        visible: !root.isApp && root.proto === ""
        text: root.name
        secondary: true
        font.pixelSize: Theme.callout
        Accessible.ignored: true
    }
}
