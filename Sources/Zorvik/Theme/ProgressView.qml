import QtQuick
import QtQuick.Layouts
import Zorvik

// Work of unknown length, in place of a screen's content. Items put inside it come below the text.
Centered {
    id: root

    property string text
    property color tint: Neon.cyan

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        size: 36
        color: root.tint
    }

    Paragraph {
        visible: text !== ""
        text: root.text
        secondary: true
        horizontalAlignment: Text.AlignHCenter
    }
}
