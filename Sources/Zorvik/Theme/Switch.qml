import QtQuick
import QtQuick.Layouts
import Zorvik

Toggle {
    id: root

    // A second line, under the text.
    property string detail

    contentItem: RowLayout {
        spacing: root.spacing

        ColumnLayout {
            visible: root.text !== ""
            spacing: 3

            Paragraph {
                text: root.text
                Accessible.ignored: true
            }

            Paragraph {
                visible: text !== ""
                text: root.detail
                secondary: true
                font.pixelSize: Theme.caption
            }
        }

        Rectangle {
            implicitWidth: 36
            implicitHeight: 20
            radius: 10
            color: root.isOn ? Neon.blue : Theme.edge

            Rectangle {
                x: root.isOn ? 18 : 2
                y: 2
                width: 16
                height: 16
                radius: 8
                color: "white"

                Behavior on x {
                    NumberAnimation { duration: 130; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
