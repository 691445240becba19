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

        // A layout grows its items in proportion to their preferred widths, so the segments all prefer the widest.
        readonly property real widest: Math.max(120, ...Array.from({ length: segments.count }, (_, index) => segments.itemAt(index) ? segments.itemAt(index).implicitWidth : 0))

        anchors { fill: parent; margins: 3 }
        spacing: 2

        // By number, so that the segments outlive a change of their labels. Made anew they would lose the focus, and
        // a layout of Qt 6.4 that is resized just then uses the old ones after they are gone.
        Repeater {
            id: segments

            model: root.options.length

            Pressable {
                id: segment

                required property int index
                readonly property var option: root.options[index]
                readonly property bool isCurrent: option.value === root.value

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: implicitWidth
                Layout.preferredWidth: row.widest
                horizontalPadding: 10
                radius: 6
                text: option.label
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isCurrent
                onClicked: root.chosen(option.value)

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
