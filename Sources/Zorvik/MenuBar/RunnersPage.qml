pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The choice of the runner, and of what drives it.
ColumnLayout {
    id: root

    required property MenuBarModel model

    Layout.alignment: Qt.AlignTop
    Layout.fillHeight: false
    spacing: Theme.spacing

    Label {
        text: L10n.tr("Elige tu corredor")
        font.weight: Font.DemiBold
    }

    GridLayout {
        columns: 3
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: root.model.runners

            RunnerCard {
                required property int index
                required property string modelData

                menuBar: root.model
                runner: index
                text: modelData
            }
        }
    }

    Paragraph {
        text: L10n.tr("Cuanto más trabaja tu Mac, más rápido se mueven. La manzana, la Z y el reactor cambian de color.")
        secondary: true
        font.pixelSize: Theme.caption
    }

    ColumnLayout {
        spacing: 6

        Label {
            text: source.title
            font.pixelSize: Theme.callout
            Accessible.ignored: true
        }

        SegmentedPicker {
            id: source

            title: L10n.tr("Velocidad según")
            options: root.model.sources
            value: root.model.source
            onChosen: value => root.model.source = value
        }
    }

    Paragraph {
        visible: root.model.source === MenuBarModel.Overall && root.model.hasSample
        text: root.model.stats.overallNote
        secondary: true
        font.pixelSize: Theme.caption
    }
}
