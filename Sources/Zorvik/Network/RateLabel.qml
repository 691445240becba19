import QtQuick
import Zorvik

// An arrow and a rate, in digits of equal width.
Label {
    id: root

    required property string symbol
    required property string hint
    required property int size

    leftPadding: icon.width + 6
    font { family: Theme.mono; pixelSize: size; bold: true }
    Accessible.description: hint

    SymbolIcon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: root.size
        color: root.color
    }

    HintArea {
        text: root.hint
    }
}
