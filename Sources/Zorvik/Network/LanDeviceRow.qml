import QtQuick
import QtQuick.Layouts
import Zorvik

ListRow {
    id: root

    required property string deviceId
    required property string displayName
    required property string editableName
    required property string badge
    required property string caption
    required property string symbol
    required property color tint
    required property string ip
    required property string mac

    component Address: MonoText {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignRight
        wrapMode: TextEdit.NoWrap
        font.pixelSize: Theme.caption
    }

    signal renameWanted

    spacing: 12
    Accessible.name: displayName

    GlowIcon {
        name: root.symbol
        color: root.tint
    }

    ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 6

            Label {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.displayName
                font.weight: Font.Medium
                Accessible.ignored: true
            }

            Pill {
                visible: text !== ""
                text: root.badge
                tint: root.tint
            }

            Spacer {}
        }

        Caption {
            text: root.caption
        }
    }

    ColumnLayout {
        Layout.fillWidth: false
        spacing: 2

        Address {
            text: root.ip
        }

        Address {
            visible: text !== ""
            text: root.mac
            color: Theme.secondary
        }
    }

    IconButton {
        text: L10n.tr("Cambiar nombre")
        symbol: "pencil"
        onClicked: root.renameWanted()
    }
}
