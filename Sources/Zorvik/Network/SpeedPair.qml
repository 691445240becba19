pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The current download and upload rates, at the two ends of a row.
RowLayout {
    id: root

    required property NetworkModel model
    property int textSize: Theme.title2

    component Rate: Item {
        id: rate

        property alias symbol: label.symbol
        property alias color: label.color
        property alias text: label.text
        property alias font: label.font
        property alias hint: area.text

        implicitWidth: Math.ceil(label.implicitWidth)
        implicitHeight: label.implicitHeight

        SymbolLabel {
            id: label
        }

        HintArea {
            id: area
        }
    }

    Rate {
        symbol: "arrow.down"
        text: Format.rate(root.model.download, root.model.showsBits)
        hint: L10n.tr("Bajada")
        color: Neon.cyan
        font { family: Theme.mono; pixelSize: root.textSize; bold: true }
    }

    Spacer {}

    Rate {
        symbol: "arrow.up"
        text: Format.rate(root.model.upload, root.model.showsBits)
        hint: L10n.tr("Subida")
        color: Neon.violet
        font { family: Theme.mono; pixelSize: root.textSize; bold: true }
    }
}
