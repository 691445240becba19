import QtQuick
import QtQuick.Layouts
import Zorvik

// One part of the machine on the statistics page. Its items stand in a column under the heading.
ColumnLayout {
    id: root

    property alias symbol: icon.name
    property alias color: icon.color
    property alias title: title.text
    property alias value: value.text
    property bool isFirst: false
    default property alias content: column.data

    Layout.fillHeight: false
    spacing: 9

    Divider {
        visible: !root.isFirst
    }

    RowLayout {
        spacing: 10

        GlowIcon {
            id: icon

            Layout.alignment: Qt.AlignTop
            size: 34
        }

        ColumnLayout {
            id: column

            Layout.alignment: Qt.AlignTop
            spacing: 2

            RowLayout {
                Label {
                    id: title

                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    font.weight: Font.DemiBold
                }

                Label {
                    id: value

                    Layout.alignment: Qt.AlignBaseline
                    font { pixelSize: Theme.title3; bold: true }
                }
            }
        }
    }
}
