import QtQuick
import QtQuick.Layouts
import Zorvik

// A label, and at the other end a value that can be copied. Items put inside it come after the value.
RowLayout {
    property alias text: label.text
    property alias value: value.text
    property alias valueFont: value.font

    spacing: Theme.spacing

    Label {
        id: label

        Layout.alignment: Qt.AlignBaseline
    }

    SelectableText {
        id: value

        Layout.alignment: Qt.AlignBaseline
        color: Theme.secondary
        horizontalAlignment: Text.AlignRight
    }
}
