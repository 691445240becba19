import QtQuick
import QtQuick.Layouts
import Zorvik

// A large figure with its caption, over a bar.
ColumnLayout {
    id: root

    property alias figure: figure.text
    property alias caption: caption.text
    property alias fraction: bar.value
    property color tint

    spacing: 4

    RowLayout {
        spacing: 8

        Label {
            id: figure

            Layout.alignment: Qt.AlignBaseline
            font { pixelSize: 44; weight: Font.DemiBold }
        }

        Label {
            id: caption

            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            secondary: true
        }
    }

    NeonTrack {
        id: bar

        Layout.bottomMargin: 6
        colors: [root.tint, Qt.lighter(root.tint, 1.25)]
    }
}
