import QtQuick
import QtQuick.Layouts
import Zorvik

// A screen with nothing to list yet. The texts are localised already.
Centered {
    id: root

    required property int section
    required property string title
    required property string detail
    required property string button
    // Controls that come before the button.
    property alias options: options.data

    signal action

    spacing: isCramped ? 8 : 14

    SectionIcon {
        Layout.alignment: Qt.AlignHCenter
        section: root.section
        size: root.isCramped ? 64 : 88
    }

    Paragraph {
        text: root.title
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.title; bold: true }
    }

    Paragraph {
        text: root.detail
        secondary: true
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        id: options

        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: children.length > 0
        spacing: root.spacing
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        text: root.button
        prominent: true
        size: Theme.extraLarge
        tint: Section.color(root.section)
        onClicked: root.action()
    }
}
