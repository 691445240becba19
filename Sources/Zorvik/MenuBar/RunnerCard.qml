import QtQuick
import QtQuick.Layouts
import Zorvik

Pressable {
    id: root

    required property MenuBarModel menuBar
    required property int runner
    readonly property bool isChosen: menuBar.runner === runner

    Layout.fillWidth: true
    Layout.preferredWidth: 10
    horizontalPadding: 3
    verticalPadding: 7
    radius: 14
    Accessible.selectable: true
    Accessible.selected: isChosen
    onClicked: menuBar.runner = runner

    background: Rectangle {
        radius: root.radius
        color: Qt.alpha(Theme.primary, root.isChosen ? 0.1 : 0.04)
        border { width: root.isChosen ? 1.5 : 0; color: Qt.alpha(Neon.cyan, 0.9) }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RunnerPreview {
            Layout.alignment: Qt.AlignHCenter
            runner: root.runner
            load: root.menuBar.load
            tint: Theme.primary
        }

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 13
            text: root.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font { pixelSize: Theme.caption2; weight: Font.DemiBold }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            Accessible.ignored: true
        }
    }
}
