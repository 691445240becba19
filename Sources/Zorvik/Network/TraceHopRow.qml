import QtQuick
import QtQuick.Layouts
import Zorvik

RowLayout {
    id: root

    required property int number
    required property string address
    required property real share
    required property string time

    component Figure: Label {
        horizontalAlignment: Text.AlignRight
        font { family: Theme.mono; pixelSize: Theme.callout }
    }

    spacing: 10

    Figure {
        Layout.preferredWidth: 24
        text: root.number
        secondary: true
    }

    MonoText {
        Layout.fillWidth: false
        Layout.preferredWidth: 160
        text: root.address
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 6

        Surface {
            visible: root.share > 0
            width: parent.width * root.share
            height: parent.height
            radius: height / 2
            colors: [Qt.lighter(Neon.deepBlue, 1.3), Neon.deepBlue]
        }
    }

    Figure {
        Layout.preferredWidth: 60
        text: root.time
    }
}
