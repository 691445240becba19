import QtQuick
import QtQuick.Layouts
import Zorvik

// One application, for a list whose rows are AppEntry.
ListRow {
    id: root

    required property location bundle
    required property string name
    required property string edition
    required property string lastUse
    required property string size
    required property bool isCurrent

    interactive: true
    highlighted: isCurrent
    horizontalPadding: 14
    Accessible.name: name

    BundleIcon {
        id: bundleIcon

        bundle: root.bundle
    }

    Picture {
        implicitWidth: 32
        implicitHeight: 32
        radius: 0
        image: bundleIcon.image

        Rectangle {
            anchors { fill: parent; margins: 1 }
            visible: !bundleIcon.hasImage
            radius: Theme.radius
            color: Theme.control

            SymbolIcon {
                anchors.fill: parent
                name: "square.grid.3x3.fill"
                size: Theme.title3
                color: Theme.secondary
            }
        }
    }

    GridLayout {
        columns: 2
        rowSpacing: 2

        Label {
            Layout.fillWidth: true
            Layout.columnSpan: 2
            text: root.name
            font.weight: Font.Medium
            Accessible.ignored: true
        }

        Caption {
            text: root.edition
        }

        Label {
            text: root.size
            font { family: Theme.mono; pixelSize: Theme.caption }
        }

        Caption {
            Layout.columnSpan: 2
            text: root.lastUse
        }
    }
}
