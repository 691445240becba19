import QtQuick
import Zorvik

// Why what was last tried in a sheet failed. Hidden while nothing has.
SymbolLabel {
    visible: text !== ""
    symbol: "xmark.octagon.fill"
    color: Theme.red
    font.pixelSize: Theme.callout
    maximumLineCount: 4
}
