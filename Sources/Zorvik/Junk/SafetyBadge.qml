import QtQuick
import Zorvik

// Hidden for Safety.None.
Rectangle {
    id: root

    required property int safety
    // Written out: compiled ahead of time, a `??` after a list of colours always gives its right side.
    readonly property color tint: safety === Safety.Safe ? Theme.green : safety === Safety.Review ? Theme.orange : Theme.red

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
            name: ["flag.fill", "exclamationmark.triangle.fill", "hand.raised.fill"][root.safety] ?? ""
            size: Theme.caption2
            color: root.tint
        }

        Label {
            text: L10n.tr(["Recomendado", "Revísalo antes", "No recomendado"][root.safety] ?? "")
            color: root.tint
            font { pixelSize: Theme.caption; bold: true }
        }
    }
}
