import QtQuick
import QtQuick.Layouts
import Zorvik

// A small label, with its value at the end of the line.
RowLayout {
    property alias text: label.text
    property alias value: value.text

    spacing: 8

    Label {
        id: label

        Layout.alignment: Qt.AlignBaseline
        secondary: true
        font.pixelSize: Theme.caption
    }

    Label {
        id: value

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBaseline
        horizontalAlignment: Text.AlignRight
        font { family: Theme.mono; pixelSize: Theme.caption }
    }
}
