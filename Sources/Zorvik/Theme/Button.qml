import QtQuick
import Zorvik

// Bordered, unless it is `prominent` (filled with its tint) or `flat` (bare until the pointer is over it).
Pressable {
    id: root

    property string symbol
    property bool iconOnly: false
    property bool prominent: false
    property bool flat: false
    property bool destructive: false
    property int size: Theme.regular
    property color tint: destructive ? Theme.danger : Neon.blue
    property color textColor: prominent ? (isTintLight ? Neon.obsidian : "white") : destructive ? Theme.red : Theme.primary
    readonly property bool isTintLight: 0.3 * tint.r + 0.59 * tint.g + 0.11 * tint.b > 0.58
    readonly property real brightness: pressed ? 0.88 : hovered ? 1.1 : 1
    readonly property int textSize: size >= Theme.extraLarge ? Theme.title3 : size <= Theme.small ? Theme.callout : Theme.body

    implicitWidth: iconOnly ? size : Math.ceil(row.implicitWidth) + leftPadding + rightPadding
    implicitHeight: size
    horizontalPadding: iconOnly ? 0 : size >= Theme.extraLarge ? 26 : size <= Theme.small ? 9 : 11
    radius: Math.round(size / 4)
    hint: iconOnly ? text : ""

    background: Rectangle {
        radius: root.radius
        color: root.prominent ? Qt.lighter(root.tint, root.brightness)
            : Qt.rgba(1, 1, 1, (root.flat ? 0 : 0.08) + (root.pressed ? 0.12 : root.hovered ? 0.06 : 0))
        border { width: root.flat || root.prominent ? 0 : 1; color: Qt.rgba(1, 1, 1, root.hovered ? 0.22 : 0.15) }
    }

    contentItem: Item {
        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.symbol !== ""
                name: root.symbol
                size: root.iconOnly ? Theme.body : root.textSize
                color: root.textColor
            }

            PaintedLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.iconOnly
                text: root.text
                color: root.textColor
                font { pixelSize: root.textSize; weight: root.prominent ? Font.DemiBold : Font.Medium }
            }
        }
    }
}
