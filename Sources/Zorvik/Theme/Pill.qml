import QtQuick
import Zorvik

Rectangle {
    id: root

    property alias text: label.text
    property color tint: Neon.cyan

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.alpha(tint, 0.14)
    border.color: Qt.alpha(tint, 0.35)

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        color: root.tint
        font { family: Theme.mono; pixelSize: Theme.caption2; weight: Font.DemiBold }
    }
}
