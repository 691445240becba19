import QtQuick
import QtQuick.Layouts
import Zorvik

// A titled group of a form. Its items stand in a column.
ColumnLayout {
    id: root

    property string title
    property string symbol
    default property alias content: column.data

    Layout.fillHeight: false
    spacing: 6

    Paragraph {
        Layout.leftMargin: 4
        Layout.topMargin: 4
        visible: text !== ""
        text: root.title
        leftPadding: icon.visible ? icon.width + 6 : 0
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading

        SymbolIcon {
            id: icon

            visible: name !== ""
            name: root.symbol
            color: Theme.primary
        }
    }

    Panel {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 2 * column.y

        ColumnLayout {
            id: column

            x: 14
            y: 12
            width: parent.width - 2 * x
            spacing: 10
        }
    }
}
