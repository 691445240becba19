pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// A row of choices, each `{ label, value }`. It shows `value` and never changes it: a click only asks, through `chosen`.
Panel {
    id: root

    property string title
    property var options: []
    property var value

    signal chosen(var value)

    Layout.fillWidth: true
    implicitWidth: 120 * options.length
    implicitHeight: Theme.large
    radius: 9
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    RowLayout {
        id: row

        anchors { fill: parent; margins: 3 }
        spacing: 2

        Repeater {
            model: root.options

            Pressable {
                id: segment

                required property var modelData
                readonly property bool isCurrent: modelData.value === root.value

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: implicitWidth
                Layout.preferredWidth: 120
                horizontalPadding: 10
                radius: 6
                text: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isCurrent
                onClicked: root.chosen(modelData.value)

                background: Rectangle {
                    radius: segment.radius
                    color: segment.isCurrent ? Qt.alpha(Neon.blue, 0.32) : segment.hovered ? Theme.hover : "transparent"
                    border { width: segment.isCurrent ? 1 : 0; color: Qt.alpha(Neon.blue, 0.7) }
                }

                contentItem: Label {
                    text: segment.text
                    secondary: !segment.isCurrent
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
