pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

ScrollView {
    id: root

    required property helpTopic topic

    signal open

    bleed: 0
    padding: 28
    spacing: 14
    Accessible.name: root.topic.title
    onTopicChanged: contentY = 0

    SymbolLabel {
        symbol: root.topic.icon
        symbolColor: Neon.cyan
        text: root.topic.title
        font { pixelSize: Theme.title; bold: true }
    }

    Repeater {
        model: root.topic.lines

        RowLayout {
            id: line

            required property string modelData

            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 6
                implicitWidth: 6
                implicitHeight: 6
                radius: 3
                color: Neon.cyan
            }

            SelectableText {
                text: line.modelData
            }
        }
    }

    Button {
        Layout.topMargin: 6
        visible: root.topic.section >= 0
        text: L10n.tr("Abrir esta sección")
        prominent: true
        onClicked: root.open()
    }
}
