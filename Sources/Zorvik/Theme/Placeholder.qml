import QtQuick
import QtQuick.Layouts
import Zorvik

// Says why there is nothing to show. Items put inside it come below the texts.
Centered {
    id: root

    property string symbol
    property string title
    property string detail

    spacing: 8

    SymbolIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.symbol
        size: 40
        color: Theme.tertiary
    }

    Paragraph {
        visible: text !== ""
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.title2; bold: true }
    }

    Paragraph {
        visible: text !== ""
        text: root.detail
        secondary: true
        horizontalAlignment: Text.AlignHCenter
    }
}
