import QtQuick
import QtQuick.Layouts
import Zorvik

// A label, perhaps with a symbol and a second line. Items put inside it come at the end of the row.
RowLayout {
    id: root

    property alias symbol: label.symbol
    property alias symbolColor: label.symbolColor
    property alias text: label.text
    property string detail

    spacing: 8

    ColumnLayout {
        spacing: 3

        SymbolLabel {
            id: label
        }

        Paragraph {
            visible: text !== ""
            text: root.detail
            secondary: true
            font.pixelSize: Theme.caption
        }
    }
}
