import QtQuick
import QtQuick.Layouts
import Zorvik

RowLayout {
    id: root

    required property int section

    Layout.fillWidth: true
    spacing: 14

    SectionIcon {
        section: root.section
        size: 44
    }

    ColumnLayout {
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: Section.displayName(root.section)
            font { pixelSize: Theme.title; bold: true }
            Accessible.role: Accessible.Heading
        }

        Paragraph {
            text: Section.explanation(root.section)
            secondary: true
            maximumLineCount: 2
        }
    }
}
