import QtQuick
import QtQuick.Layouts
import Zorvik

// A label with its value at the end of the line. Items put inside it come between the two.
RowLayout {
    id: root

    property alias label: label.text
    property alias quiet: label.secondary
    property alias value: value.text
    property alias valueColor: value.color
    property real valueWidth: 0
    default property alias content: middle.data

    spacing: Theme.spacing

    Label {
        id: label

        Layout.fillWidth: true
        Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 120)
    }

    RowLayout {
        id: middle

        Layout.fillWidth: false
        visible: children.length > 0
    }

    Label {
        id: value

        Layout.fillWidth: true
        Layout.minimumWidth: root.valueWidth
        Layout.maximumWidth: Math.max(Math.ceil(implicitWidth), root.valueWidth)
        horizontalAlignment: Text.AlignRight
        font { family: Theme.mono; pixelSize: Theme.callout }
    }
}
