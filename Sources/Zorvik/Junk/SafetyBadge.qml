import QtQuick
import Zorvik

// Hidden for Safety.None.
Rectangle {
    id: root

    required property int safety
    // None is hidden, so any level will do for it.
    readonly property int level: Math.max(safety, Safety.Safe)
    readonly property color tint: [Theme.green, Theme.orange, Theme.red][level]

    visible: safety !== Safety.None
    implicitWidth: content.implicitWidth + 14
    implicitHeight: content.implicitHeight + 4
    radius: height / 2
    color: Qt.alpha(tint, 0.18)

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 3

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: ["flag.fill", "exclamationmark.triangle.fill", "hand.raised.fill"][root.level]
            size: Theme.caption2
            color: root.tint
        }

        Label {
            text: L10n.tr(["Recomendado", "Revísalo antes", "No recomendado"][root.level])
            color: root.tint
            font { pixelSize: Theme.caption; bold: true }
        }
    }
}
