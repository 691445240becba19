import QtQuick
import Zorvik

AppWindow {
    id: root

    required property RunnerStatusItem item
    property alias model: panel.model
    property alias network: panel.network
    property alias maintenance: panel.maintenance

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: "Zorvik Runner"
    width: panel.implicitWidth
    height: panel.implicitHeight

    MenuPanel {
        id: panel

        anchors.fill: parent
        focus: true
        onOpenMain: section => root.item.openSection(section)
        Keys.onEscapePressed: root.hide()
    }
}
