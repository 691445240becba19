import QtQuick
import QtQuick.Layouts
import Zorvik

// What a screen's last action came to. Hidden while there is nothing to say.
// It may name files of any length. It takes the width that it is given and asks the layout around it for none: a
// wrapped text's natural width moves by a pixel with where its lines break, and each move would set that layout going
// again, until it gives up with a warning.
Item {
    property alias text: label.text
    property alias symbol: label.symbol
    property alias symbolColor: label.symbolColor
    property alias maximumLineCount: label.maximumLineCount

    Layout.fillWidth: true
    implicitHeight: label.implicitHeight
    visible: text !== ""

    SymbolLabel {
        id: label

        width: parent.width
        symbol: "checkmark.circle.fill"
        symbolColor: Theme.green
        font.pixelSize: Theme.callout
        maximumLineCount: 3
    }
}
