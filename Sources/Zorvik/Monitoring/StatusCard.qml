import QtQuick
import QtQuick.Layouts
import Zorvik

Panel {
    id: root

    property alias title: heading.text
    property alias symbol: heading.symbol
    property alias tint: heading.color
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 290
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: 14

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: parent.width - 2 * x
        spacing: 8

        SymbolLabel {
            id: heading

            font { pixelSize: Theme.title3; bold: true }
        }
    }
}
