import QtQuick
import QtQuick.Layouts
import Zorvik

// A symbol and a text that wraps beside it.
RowLayout {
    id: root

    property alias symbol: icon.name
    property color symbolColor: color
    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property alias maximumLineCount: label.maximumLineCount

    spacing: Math.round(label.font.pixelSize / 2)

    FontMetrics {
        id: metrics

        font: label.font
    }

    SymbolIcon {
        id: icon

        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: Math.ceil(metrics.height)
        visible: name !== ""
        size: label.font.pixelSize
        color: root.symbolColor
    }

    Paragraph {
        id: label
    }
}
