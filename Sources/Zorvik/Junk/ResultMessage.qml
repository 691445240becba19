import QtQuick
import Zorvik

// What a screen's last action came to. Hidden while there is nothing to say.
SymbolLabel {
    visible: text !== ""
    symbol: "checkmark.circle.fill"
    symbolColor: Theme.green
    font.pixelSize: Theme.callout
    maximumLineCount: 3
}
