import QtQuick
import QtQuick.Layouts
import Zorvik

// A row of a RowList; its items stand side by side.
Pressable {
    id: root

    property bool interactive: false
    property bool highlighted: false
    property bool separated: true
    default property alias content: row.data

    width: ListView.view ? ListView.view.width : implicitWidth
    horizontalPadding: 16
    verticalPadding: 8
    spacing: 10
    Accessible.role: Accessible.ListItem
    Accessible.selectable: interactive
    Accessible.selected: highlighted

    background: Item {
        Rectangle {
            anchors { fill: parent; leftMargin: 5; rightMargin: 5 }
            visible: root.highlighted || (root.interactive && root.hovered)
            radius: Theme.radius
            color: root.highlighted ? Qt.alpha(Neon.blue, 0.26) : Theme.well
        }

        Divider {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
            visible: root.separated && !root.highlighted
            color: Theme.hover
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: root.spacing
    }
}
