import QtQuick
import QtQuick.Layouts
import Zorvik

// One target of the pings, with its three figures. They are not judged here.
ColumnLayout {
    id: root

    required property string title
    required property string target
    required property shownLatency latency

    component Figure: ColumnLayout {
        property alias value: value.text
        property alias label: label.text

        spacing: 0

        Label {
            id: value

            font { family: Theme.mono; pixelSize: Theme.title3; bold: true }
        }

        Label {
            id: label

            secondary: true
            font.pixelSize: Theme.caption
        }
    }

    spacing: 4

    Label {
        text: root.title
        font.weight: Font.DemiBold
    }

    Caption {
        text: root.target
    }

    RowLayout {
        spacing: 14

        Figure {
            value: root.latency.ping
            label: L10n.tr("Ping")
        }

        Figure {
            value: root.latency.jitter
            label: L10n.tr("Variación")
        }

        Figure {
            value: root.latency.loss
            label: L10n.tr("Pérdida")
        }
    }
}
