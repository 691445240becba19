import QtQuick
import QtQuick.Layouts
import Zorvik

// What one section already knows, on a card that opens it.
Pressable {
    id: root

    required property int section
    property string figure
    property string detail

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: 16
    radius: 16
    scale: 1 + 0.012 * glass.lighting
    Accessible.name: Section.displayName(section) + ": " + figure

    background: Glass {
        id: glass

        accent: Section.color(root.section)
        hovering: root.hovered
    }

    contentItem: ColumnLayout {
        spacing: 3

        RowLayout {
            Layout.fillHeight: false
            Layout.bottomMargin: 9
            spacing: 10

            SectionIcon {
                section: root.section
                size: 30
            }

            PaintedLabel {
                Layout.fillWidth: true
                text: Section.displayName(root.section)
                color: Theme.primary
                font.weight: Font.DemiBold
            }

            SymbolIcon {
                name: "chevron.right"
                color: Theme.tertiary
            }
        }

        PaintedLabel {
            Layout.fillWidth: true
            text: root.figure
            color: Theme.primary
            font { pixelSize: Theme.title; bold: true }
        }

        Paragraph {
            Layout.fillHeight: true
            text: root.detail
            secondary: true
            maximumLineCount: 2
            font.pixelSize: Theme.callout
        }
    }
}
