import QtQuick
import QtQuick.Layouts
import Zorvik

// A button of the panel's column. It lights up in its own colour when selected or under the pointer.
Pressable {
    id: root

    required property string symbol
    required property color color
    property bool selected: false

    Layout.fillHeight: true
    implicitWidth: 74
    radius: 13
    Accessible.selectable: true
    Accessible.selected: selected
    onSelectedChanged: if (height > 0) bounce.restart()

    background: Glass {
        radius: root.radius
        accent: Qt.tint(Neon.midnight, Qt.alpha(root.color, root.selected ? 1 : root.hovered ? 0.8 : 0.35))
        hovering: root.selected || root.hovered

        Surface {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.selected
            width: 3
            height: 20
            radius: 1.5
            colors: [root.color]
            glowColor: root.color
            glowRadius: 5
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 5

        SymbolIcon {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            height: 22
            name: root.symbol
            size: 19
            color: root.color
            // The glow: there are no shaders to blur with.
            outlineColor: Qt.alpha(root.color, 0.35 * (root.selected || root.hovered ? 0.9 : 0.4))
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            font { pixelSize: Theme.caption2; weight: Font.DemiBold }
            Accessible.ignored: true
        }
    }

    Bounce {
        id: bounce

        target: icon
    }
}
